// Operations that move lanes.
#pragma once

#include <array>
#include <bit>

#include "simd/vec.h"

namespace ovk {

// a[0], b[0], a[1], b[1], ... from the lower halves.
template <class T>
Vec<T> ZipLow(Vec<T> a, Vec<T> b) {
  const __m128i x = As<U8x16>(a).raw, y = As<U8x16>(b).raw;
  if constexpr (sizeof(T) == 1) return Vec<T>::From(_mm_unpacklo_epi8(x, y));
  if constexpr (sizeof(T) == 2) return Vec<T>::From(_mm_unpacklo_epi16(x, y));
  if constexpr (sizeof(T) == 4) return Vec<T>::From(_mm_unpacklo_epi32(x, y));
  if constexpr (sizeof(T) == 8) return Vec<T>::From(_mm_unpacklo_epi64(x, y));
}

// The same from the upper halves.
template <class T>
Vec<T> ZipHigh(Vec<T> a, Vec<T> b) {
  const __m128i x = As<U8x16>(a).raw, y = As<U8x16>(b).raw;
  if constexpr (sizeof(T) == 1) return Vec<T>::From(_mm_unpackhi_epi8(x, y));
  if constexpr (sizeof(T) == 2) return Vec<T>::From(_mm_unpackhi_epi16(x, y));
  if constexpr (sizeof(T) == 4) return Vec<T>::From(_mm_unpackhi_epi32(x, y));
  if constexpr (sizeof(T) == 8) return Vec<T>::From(_mm_unpackhi_epi64(x, y));
}

// Both halves of the zip, in units of `Run` neighbouring lanes.
template <int Run = 1, class T>
std::array<Vec<T>, 2> Zip(Vec<T> a, Vec<T> b) {
  constexpr int Bytes = Run * sizeof(T);
  using Unit = std::conditional_t<Bytes <= 2, std::conditional_t<Bytes == 1, U8x16, U16x8>,
                                  std::conditional_t<Bytes == 4, U32x4, U64x2>>;
  return {As<Vec<T>>(ZipLow(As<Unit>(a), As<Unit>(b))),
          As<Vec<T>>(ZipHigh(As<Unit>(a), As<Unit>(b)))};
}

// The lanes of `low` from lane `Count` on, continued by the first lanes of `high`.
template <int Count, class T>
Vec<T> Slide(Vec<T> low, Vec<T> high) {
  return Vec<T>::From(_mm_alignr_epi8(As<U8x16>(high).raw, As<U8x16>(low).raw, Count * sizeof(T)));
}

// The lower half of `low`, then the lower half of `high`.
template <class T>
Vec<T> JoinLowerHalves(Vec<T> low, Vec<T> high) {
  return As<Vec<T>>(ZipLow(As<U64x2>(low), As<U64x2>(high)));
}

// The upper half of v, in both halves.
template <class T>
Vec<T> UpperHalf(Vec<T> v) {
  return Slide<Vec<T>::Lanes / 2>(v, v);
}

// a[A0], a[A1], b[B0], b[B1]
template <int A0, int A1, int B0, int B1, class T>
Vec<T> PickTwoEach(Vec<T> a, Vec<T> b) {
  static_assert(sizeof(T) == 4);
  constexpr int Order = A0 | A1 << 2 | B0 << 4 | B1 << 6;
  return Vec<T>::From(_mm_shuffle_ps(As<F32x4>(a).raw, As<F32x4>(b).raw, Order));
}

// a[A], b[B], of vectors of two lanes.
template <int A, int B, class T>
Vec<T> PickOneEach(Vec<T> a, Vec<T> b) {
  static_assert(sizeof(T) == 8);
  return Vec<T>::From(_mm_shuffle_pd(As<F64x2>(a).raw, As<F64x2>(b).raw, A | B << 1));
}

// Byte i is table[indices[i]], or zero where the index has its top bit set.
inline U8x16 LookUp(U8x16 table, U8x16 indices) {
  return U8x16::From(_mm_shuffle_epi8(table.raw, indices.raw));
}

// Lane i is v[source(i)], or zero where source(i) is no lane of v. `Source` is the type of a lambda
// without captures.
template <class T, class Source>
Vec<T> Permute(Vec<T> v, Source /*source*/) {
  static constexpr auto Indices = [] {
    constexpr int Size = sizeof(T);
    std::array<uint8_t, 16> indices{};
    for (int i = 0; i < 16; ++i) {
      const int lane = Source{}(i / Size);
      const bool exists = lane >= 0 && lane < Vec<T>::Lanes;
      indices[i] = static_cast<uint8_t>(exists ? lane * Size + i % Size : 0x80);
    }
    return indices;
  }();
  return As<Vec<T>>(LookUp(As<U8x16>(v), std::bit_cast<U8x16>(Indices)));
}

}  // namespace ovk
