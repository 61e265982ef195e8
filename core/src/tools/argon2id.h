#pragma once

// Argon2id, version 0x13, with the block compression in vector instructions. It gives the
// same tags as libargon2's portable build, which stays the fallback where this processor has
// none of the vector instruction sets used here.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/argon2_block.h"

namespace zt::tools::argon2 {

struct Argon2idInput {
  std::span<const unsigned char> password;
  std::span<const unsigned char> salt;
  std::span<const unsigned char> secret;
  std::span<const unsigned char> associatedData;
  std::uint32_t passes = 0;
  std::uint32_t memoryKiB = 0;
  std::uint32_t lanes = 0;
};

// The block compressions this processor can run, fastest first; empty where it has none.
std::vector<BlockFill> available_block_fills();

// Computes the tag into `out` (4 bytes or more). False, with `out` untouched, when the
// parameters are outside what Argon2 allows or the memory could not be had: the caller then
// hands the work to libargon2, which names the problem.
bool argon2id(const Argon2idInput& input, BlockFill fill, std::span<unsigned char> out);

}  // namespace zt::tools::argon2
