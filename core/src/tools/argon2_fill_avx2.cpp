// Block compression with 256-bit vectors: each register holds four words. The row rounds
// take two rows at once; the column rounds take two column pairs at once, each register
// holding the same two words of two neighbouring column pairs.

#include "tools/argon2_block.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <initializer_list>
#include <utility>

#define ZT_AVX2 __attribute__((target("avx2")))
#define ZT_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace zt::tools::argon2 {
namespace {

ZT_AVX2_INLINE __m256i blamka(__m256i x, __m256i y) {
  const __m256i product = _mm256_mul_epu32(x, y);
  return _mm256_add_epi64(_mm256_add_epi64(x, y), _mm256_add_epi64(product, product));
}

ZT_AVX2_INLINE __m256i rotr32(__m256i x) {
  return _mm256_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1));
}

ZT_AVX2_INLINE __m256i rotr24(__m256i x) {
  const __m256i order = _mm256_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10, 3, 4,
                                         5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10);
  return _mm256_shuffle_epi8(x, order);
}

ZT_AVX2_INLINE __m256i rotr16(__m256i x) {
  const __m256i order = _mm256_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9, 2, 3,
                                         4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9);
  return _mm256_shuffle_epi8(x, order);
}

ZT_AVX2_INLINE __m256i rotr63(__m256i x) {
  return _mm256_xor_si256(_mm256_srli_epi64(x, 63), _mm256_add_epi64(x, x));
}

// The quarter rounds of two independent states side by side.
ZT_AVX2_INLINE void quarter(__m256i& a0, __m256i& b0, __m256i& c0, __m256i& d0, __m256i& a1,
                            __m256i& b1, __m256i& c1, __m256i& d1) {
  a0 = blamka(a0, b0);
  a1 = blamka(a1, b1);
  d0 = rotr32(_mm256_xor_si256(d0, a0));
  d1 = rotr32(_mm256_xor_si256(d1, a1));
  c0 = blamka(c0, d0);
  c1 = blamka(c1, d1);
  b0 = rotr24(_mm256_xor_si256(b0, c0));
  b1 = rotr24(_mm256_xor_si256(b1, c1));
  a0 = blamka(a0, b0);
  a1 = blamka(a1, b1);
  d0 = rotr16(_mm256_xor_si256(d0, a0));
  d1 = rotr16(_mm256_xor_si256(d1, a1));
  c0 = blamka(c0, d0);
  c1 = blamka(c1, d1);
  b0 = rotr63(_mm256_xor_si256(b0, c0));
  b1 = rotr63(_mm256_xor_si256(b1, c1));
}

// Two rows of sixteen words, each row in four registers (a, b, c, d).
ZT_AVX2_INLINE void row_round(__m256i* r0, __m256i* r1) {
  quarter(r0[0], r0[1], r0[2], r0[3], r1[0], r1[1], r1[2], r1[3]);
  for (__m256i* r : {r0, r1}) {
    r[1] = _mm256_permute4x64_epi64(r[1], _MM_SHUFFLE(0, 3, 2, 1));
    r[2] = _mm256_permute4x64_epi64(r[2], _MM_SHUFFLE(1, 0, 3, 2));
    r[3] = _mm256_permute4x64_epi64(r[3], _MM_SHUFFLE(2, 1, 0, 3));
  }
  quarter(r0[0], r0[1], r0[2], r0[3], r1[0], r1[1], r1[2], r1[3]);
  for (__m256i* r : {r0, r1}) {
    r[1] = _mm256_permute4x64_epi64(r[1], _MM_SHUFFLE(2, 1, 0, 3));
    r[2] = _mm256_permute4x64_epi64(r[2], _MM_SHUFFLE(1, 0, 3, 2));
    r[3] = _mm256_permute4x64_epi64(r[3], _MM_SHUFFLE(0, 3, 2, 1));
  }
}

// Two neighbouring column pairs: register k of `s` (stride 4) holds words 0-1 of both pairs
// in row k. The state words (a0 a1 a2 a3) are rows 0 and 1, (b...) rows 2 and 3, and so on.
ZT_AVX2_INLINE void column_round(__m256i* s) {
  __m256i& a0 = s[0];
  __m256i& a1 = s[4];
  __m256i& b0 = s[8];
  __m256i& b1 = s[12];
  __m256i& c0 = s[16];
  __m256i& c1 = s[20];
  __m256i& d0 = s[24];
  __m256i& d1 = s[28];
  quarter(a0, b0, c0, d0, a1, b1, c1, d1);
  // Diagonals: b turns by one word, c by two, d by three.
  __m256i t0 = _mm256_alignr_epi8(b1, b0, 8);
  __m256i t1 = _mm256_alignr_epi8(b0, b1, 8);
  b0 = t0;
  b1 = t1;
  std::swap(c0, c1);
  t0 = _mm256_alignr_epi8(d0, d1, 8);
  t1 = _mm256_alignr_epi8(d1, d0, 8);
  d0 = t0;
  d1 = t1;
  quarter(a0, b0, c0, d0, a1, b1, c1, d1);
  t0 = _mm256_alignr_epi8(b0, b1, 8);
  t1 = _mm256_alignr_epi8(b1, b0, 8);
  b0 = t0;
  b1 = t1;
  std::swap(c0, c1);
  t0 = _mm256_alignr_epi8(d1, d0, 8);
  t1 = _mm256_alignr_epi8(d0, d1, 8);
  d0 = t0;
  d1 = t1;
}

}  // namespace

ZT_AVX2 void fill_block_avx2(const Block& prev, const Block& ref, Block& next, bool xorInto) {
  constexpr int kRegisters = 32;
  const auto* p = reinterpret_cast<const __m256i*>(prev.words);
  const auto* r = reinterpret_cast<const __m256i*>(ref.words);
  auto* n = reinterpret_cast<__m256i*>(next.words);
  __m256i state[kRegisters];
  __m256i keep[kRegisters];
  for (int i = 0; i < kRegisters; ++i) {
    state[i] = _mm256_xor_si256(_mm256_load_si256(p + i), _mm256_load_si256(r + i));
    keep[i] = xorInto ? _mm256_xor_si256(state[i], _mm256_load_si256(n + i)) : state[i];
  }
  for (int i = 0; i < 4; ++i) row_round(state + 8 * i, state + 8 * i + 4);
  for (int i = 0; i < 4; ++i) column_round(state + i);
  for (int i = 0; i < kRegisters; ++i) {
    _mm256_store_si256(n + i, _mm256_xor_si256(state[i], keep[i]));
  }
}

}  // namespace zt::tools::argon2

#endif
