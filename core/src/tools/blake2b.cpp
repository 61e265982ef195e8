#include "tools/blake2b.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace zt::tools {
namespace {

constexpr std::array<std::uint64_t, 8> kInitial = {
    0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
    0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};

constexpr std::uint8_t kSchedule[12][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                            {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
                                            {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
                                            {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
                                            {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
                                            {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
                                            {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
                                            {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
                                            {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
                                            {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
                                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                            {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3}};

std::uint64_t load_le64(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void mix(std::uint64_t* v, int a, int b, int c, int d, std::uint64_t x, std::uint64_t y) {
  v[a] = v[a] + v[b] + x;
  v[d] = std::rotr(v[d] ^ v[a], 32);
  v[c] = v[c] + v[d];
  v[b] = std::rotr(v[b] ^ v[c], 24);
  v[a] = v[a] + v[b] + y;
  v[d] = std::rotr(v[d] ^ v[a], 16);
  v[c] = v[c] + v[d];
  v[b] = std::rotr(v[b] ^ v[c], 63);
}

}  // namespace

Blake2b::Blake2b(std::size_t digestSize) : state_(kInitial), digestSize_(digestSize) {
  state_[0] ^= 0x01010000ULL ^ digestSize;
}

Blake2b::~Blake2b() {
  OPENSSL_cleanse(state_.data(), sizeof state_);
  OPENSSL_cleanse(buffer_.data(), buffer_.size());
}

void Blake2b::update(std::span<const unsigned char> data) {
  while (!data.empty()) {
    // The last block is held back: it must be compressed with the final flag.
    if (filled_ == kBlockSize) {
      counter_ += kBlockSize;
      compress(buffer_.data(), false);
      filled_ = 0;
    }
    const std::size_t take = std::min(kBlockSize - filled_, data.size());
    std::memcpy(buffer_.data() + filled_, data.data(), take);
    filled_ += take;
    data = data.subspan(take);
  }
}

void Blake2b::update_le32(std::uint32_t value) {
  const std::array<unsigned char, 4> bytes = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  update(bytes);
}

void Blake2b::finish(unsigned char* out) {
  counter_ += filled_;
  std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(filled_), buffer_.end(), 0);
  compress(buffer_.data(), true);
  for (std::size_t i = 0; i < digestSize_; ++i) {
    out[i] = static_cast<unsigned char>(state_[i / 8] >> (8 * (i % 8)));
  }
}

void Blake2b::compress(const unsigned char* block, bool last) {
  std::uint64_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = load_le64(block + 8 * i);
  std::uint64_t v[16];
  for (int i = 0; i < 8; ++i) {
    v[i] = state_[i];
    v[i + 8] = kInitial[i];
  }
  v[12] ^= counter_;
  if (last) v[14] = ~v[14];
  for (const auto& s : kSchedule) {
    mix(v, 0, 4, 8, 12, m[s[0]], m[s[1]]);
    mix(v, 1, 5, 9, 13, m[s[2]], m[s[3]]);
    mix(v, 2, 6, 10, 14, m[s[4]], m[s[5]]);
    mix(v, 3, 7, 11, 15, m[s[6]], m[s[7]]);
    mix(v, 0, 5, 10, 15, m[s[8]], m[s[9]]);
    mix(v, 1, 6, 11, 12, m[s[10]], m[s[11]]);
    mix(v, 2, 7, 8, 13, m[s[12]], m[s[13]]);
    mix(v, 3, 4, 9, 14, m[s[14]], m[s[15]]);
  }
  for (int i = 0; i < 8; ++i) state_[i] ^= v[i] ^ v[i + 8];
  OPENSSL_cleanse(m, sizeof m);
  OPENSSL_cleanse(v, sizeof v);
}

void blake2b_long(std::span<unsigned char> out, std::span<const unsigned char> input) {
  const auto outSize = static_cast<std::uint32_t>(out.size());
  if (out.size() <= Blake2b::kMaxDigestSize) {
    Blake2b hash(out.size());
    hash.update_le32(outSize);
    hash.update(input);
    hash.finish(out.data());
    return;
  }
  // 32 bytes of each chained 64-byte digest, then the whole of the last one.
  constexpr std::size_t kHalf = Blake2b::kMaxDigestSize / 2;
  std::array<unsigned char, Blake2b::kMaxDigestSize> digest{};
  {
    Blake2b hash(digest.size());
    hash.update_le32(outSize);
    hash.update(input);
    hash.finish(digest.data());
  }
  std::size_t done = 0;
  while (out.size() - done > Blake2b::kMaxDigestSize) {
    std::memcpy(out.data() + done, digest.data(), kHalf);
    done += kHalf;
    const std::size_t next = std::min(out.size() - done, Blake2b::kMaxDigestSize);
    Blake2b hash(next);
    hash.update(digest);
    hash.finish(digest.data());
  }
  std::memcpy(out.data() + done, digest.data(), out.size() - done);
  OPENSSL_cleanse(digest.data(), digest.size());
}

}  // namespace zt::tools
