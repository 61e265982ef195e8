// Block compression with 128-bit vectors: each register holds two words, and a state of
// sixteen words takes eight registers (a0 a1 b0 b1 c0 c1 d0 d1).

#include "tools/argon2_block.h"

#if defined(__x86_64__)
#include <tmmintrin.h>

#include <utility>

#define ZT_SSSE3 __attribute__((target("ssse3")))
#define ZT_SSSE3_INLINE __attribute__((target("ssse3"), always_inline)) inline

namespace zt::tools::argon2 {
namespace {

ZT_SSSE3_INLINE __m128i blamka(__m128i x, __m128i y) {
  const __m128i product = _mm_mul_epu32(x, y);
  return _mm_add_epi64(_mm_add_epi64(x, y), _mm_add_epi64(product, product));
}

ZT_SSSE3_INLINE __m128i rotr32(__m128i x) { return _mm_shuffle_epi32(x, _MM_SHUFFLE(2, 3, 0, 1)); }

ZT_SSSE3_INLINE __m128i rotr24(__m128i x) {
  return _mm_shuffle_epi8(x, _mm_setr_epi8(3, 4, 5, 6, 7, 0, 1, 2, 11, 12, 13, 14, 15, 8, 9, 10));
}

ZT_SSSE3_INLINE __m128i rotr16(__m128i x) {
  return _mm_shuffle_epi8(x, _mm_setr_epi8(2, 3, 4, 5, 6, 7, 0, 1, 10, 11, 12, 13, 14, 15, 8, 9));
}

ZT_SSSE3_INLINE __m128i rotr63(__m128i x) {
  return _mm_xor_si128(_mm_srli_epi64(x, 63), _mm_add_epi64(x, x));
}

ZT_SSSE3_INLINE void quarter(__m128i& a0, __m128i& b0, __m128i& c0, __m128i& d0, __m128i& a1,
                             __m128i& b1, __m128i& c1, __m128i& d1) {
  a0 = blamka(a0, b0);
  a1 = blamka(a1, b1);
  d0 = rotr32(_mm_xor_si128(d0, a0));
  d1 = rotr32(_mm_xor_si128(d1, a1));
  c0 = blamka(c0, d0);
  c1 = blamka(c1, d1);
  b0 = rotr24(_mm_xor_si128(b0, c0));
  b1 = rotr24(_mm_xor_si128(b1, c1));
  a0 = blamka(a0, b0);
  a1 = blamka(a1, b1);
  d0 = rotr16(_mm_xor_si128(d0, a0));
  d1 = rotr16(_mm_xor_si128(d1, a1));
  c0 = blamka(c0, d0);
  c1 = blamka(c1, d1);
  b0 = rotr63(_mm_xor_si128(b0, c0));
  b1 = rotr63(_mm_xor_si128(b1, c1));
}

// One state whose eight registers lie `stride` registers apart in `s`.
ZT_SSSE3_INLINE void round(__m128i* s, int stride) {
  __m128i& a0 = s[0];
  __m128i& a1 = s[stride];
  __m128i& b0 = s[2 * stride];
  __m128i& b1 = s[3 * stride];
  __m128i& c0 = s[4 * stride];
  __m128i& c1 = s[5 * stride];
  __m128i& d0 = s[6 * stride];
  __m128i& d1 = s[7 * stride];
  quarter(a0, b0, c0, d0, a1, b1, c1, d1);
  // Diagonals: b turns by one word, c by two, d by three.
  __m128i t0 = _mm_alignr_epi8(b1, b0, 8);
  __m128i t1 = _mm_alignr_epi8(b0, b1, 8);
  b0 = t0;
  b1 = t1;
  std::swap(c0, c1);
  t0 = _mm_alignr_epi8(d0, d1, 8);
  t1 = _mm_alignr_epi8(d1, d0, 8);
  d0 = t0;
  d1 = t1;
  quarter(a0, b0, c0, d0, a1, b1, c1, d1);
  t0 = _mm_alignr_epi8(b0, b1, 8);
  t1 = _mm_alignr_epi8(b1, b0, 8);
  b0 = t0;
  b1 = t1;
  std::swap(c0, c1);
  t0 = _mm_alignr_epi8(d1, d0, 8);
  t1 = _mm_alignr_epi8(d0, d1, 8);
  d0 = t0;
  d1 = t1;
}

}  // namespace

ZT_SSSE3 void fill_block_ssse3(const Block& prev, const Block& ref, Block& next, bool xorInto) {
  constexpr int kRegisters = 64;
  const auto* p = reinterpret_cast<const __m128i*>(prev.words);
  const auto* r = reinterpret_cast<const __m128i*>(ref.words);
  auto* n = reinterpret_cast<__m128i*>(next.words);
  __m128i state[kRegisters];
  __m128i keep[kRegisters];
  for (int i = 0; i < kRegisters; ++i) {
    state[i] = _mm_xor_si128(_mm_load_si128(p + i), _mm_load_si128(r + i));
    keep[i] = xorInto ? _mm_xor_si128(state[i], _mm_load_si128(n + i)) : state[i];
  }
  // Rows: eight consecutive registers each. Columns: the pair of words j of every row.
  for (int i = 0; i < 8; ++i) round(state + 8 * i, 1);
  for (int j = 0; j < 8; ++j) round(state + j, 8);
  for (int i = 0; i < kRegisters; ++i) _mm_store_si128(n + i, _mm_xor_si128(state[i], keep[i]));
}

}  // namespace zt::tools::argon2

#endif
