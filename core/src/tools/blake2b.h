#pragma once

// BLAKE2b without a key, with any digest length from 1 to 64 bytes, and the variable-length
// hash built on it that Argon2 uses for its first blocks and its tag.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zt::tools {

class Blake2b {
 public:
  static constexpr std::size_t kBlockSize = 128;
  static constexpr std::size_t kMaxDigestSize = 64;

  // `digestSize` from 1 to 64.
  explicit Blake2b(std::size_t digestSize);
  ~Blake2b();
  Blake2b(const Blake2b&) = delete;
  Blake2b& operator=(const Blake2b&) = delete;

  void update(std::span<const unsigned char> data);
  void update_le32(std::uint32_t value);
  // Writes the digest (digestSize bytes); the object is spent afterwards.
  void finish(unsigned char* out);

 private:
  void compress(const unsigned char* block, bool last);

  std::array<std::uint64_t, 8> state_{};
  std::uint64_t counter_ = 0;  // messages here stay far below 2^64 bytes
  std::array<unsigned char, kBlockSize> buffer_{};
  std::size_t filled_ = 0;
  std::size_t digestSize_;
};

// The variable-length hash: BLAKE2b of the output length (32-bit little-endian) and `input`,
// widened by chaining 64-byte digests when more than 64 bytes are asked for.
void blake2b_long(std::span<unsigned char> out, std::span<const unsigned char> input);

}  // namespace zt::tools
