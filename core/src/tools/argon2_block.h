#pragma once

// The 1 KiB memory block of Argon2 and the block compression that fills the memory, in the
// vector instruction sets that this processor may offer.

#include <cstdint>

namespace zt::tools::argon2 {

struct alignas(64) Block {
  std::uint64_t words[128];
};

// next = G(prev, ref), or next ^= G(prev, ref) when `xorInto`; `ref` may be `next`.
using BlockFill = void (*)(const Block& prev, const Block& ref, Block& next, bool xorInto);

#if defined(__x86_64__)
void fill_block_avx2(const Block& prev, const Block& ref, Block& next, bool xorInto);
void fill_block_ssse3(const Block& prev, const Block& ref, Block& next, bool xorInto);
#endif

}  // namespace zt::tools::argon2
