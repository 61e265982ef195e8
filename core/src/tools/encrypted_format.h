#pragma once

// The encrypted file format. Version 2: a 60-byte header (magic, 32-byte salt, 8-byte nonce
// prefix, 32-bit little-endian chunk size) followed by AES-256-GCM records of one chunk and
// its 16-byte tag each, the last one marked final in its associated data. Version 1 (read
// only): magic, salt, a 12-byte nonce and one sealed block of the whole file.

#include <array>
#include <cstdint>
#include <string_view>

namespace zt::tools::format {

inline constexpr std::size_t kMagicSize = 16;
inline constexpr std::string_view kMagicV1{"ZELMOR_ENC_V1\0\0\0", kMagicSize};
inline constexpr std::string_view kMagicV2{"ZELMOR_ENC_V2\0\0\0", kMagicSize};
inline constexpr std::size_t kSaltSize = 32;
inline constexpr std::size_t kNoncePrefixSize = 8;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;
inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kHeaderSize = 60;
inline constexpr std::uint32_t kChunkSize = 1 << 20;
inline constexpr std::uint32_t kMaxChunkSize = 1 << 24;
inline constexpr std::uint64_t kMaxFileSize = 68'719'476'736;   // 64 GiB
inline constexpr std::uint64_t kMaxV1FileSize = 2'147'483'648;  // 2 GiB

using Nonce = std::array<unsigned char, kNonceSize>;
using RecordAad = std::array<unsigned char, 5>;

// The nonce of record `index`: the prefix and the index, 32-bit big-endian.
inline Nonce record_nonce(const unsigned char* prefix, std::uint32_t index) {
  Nonce nonce{};
  for (std::size_t i = 0; i < kNoncePrefixSize; ++i) nonce[i] = prefix[i];
  for (std::size_t i = 0; i < 4; ++i) {
    nonce[kNoncePrefixSize + i] = static_cast<unsigned char>(index >> (24 - 8 * i));
  }
  return nonce;
}

// The associated data of record `index`: the index, 32-bit big-endian, and the final flag.
inline RecordAad record_aad(std::uint32_t index, bool final) {
  return {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
          static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index),
          static_cast<unsigned char>(final ? 1 : 0)};
}

// The size of the version 2 file for a plaintext of `size` bytes.
inline constexpr std::uint64_t encrypted_size(std::uint64_t size) {
  const std::uint64_t records = size == 0 ? 1 : (size + kChunkSize - 1) / kChunkSize;
  return kHeaderSize + size + kTagSize * records;
}

}  // namespace zt::tools::format
