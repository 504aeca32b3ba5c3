// The lanes in which the stages work on vectors of window elements.
#pragma once

#include "simd/arithmetic.h"
#include "simd/convert.h"

namespace ovk::ahd {

// Green and colour sums need 2 bits more than a sample: 8-bit samples go in 16-bit lanes, 16-bit
// samples in 32-bit lanes. Either way a vector takes 8 bytes of samples.
template <class T>
using Wide = std::conditional_t<sizeof(T) == 1, I16x8, I32x4>;

template <class T>
Wide<T> LoadWide(const uint8_t* samples) {
  if constexpr (sizeof(T) == 1) return Widen(LoadLow<U8x16, 8>(samples))[0];
  if constexpr (sizeof(T) == 2) return Widen(LoadLow<U16x8, 8>(samples))[0];
}

// Stores the lanes as samples, limited to the sample's range.
template <class T>
void StoreNarrow(uint8_t* samples, Wide<T> v) {
  StoreLow<8>(samples, PackSaturated<T>(Pair<Wide<T>>{v, v}));
}

// All ones in every other lane, from the first or from the second.
template <class V>
V Alternate(bool fromFirst) {
  const V ones = ~V(0);
  const V even = Permute(ones, [](int lane) { return lane % 2 == 0 ? lane : -1; });
  return fromFirst ? even : Unless(even, ones);
}

// All ones where a distance exceeds its limit.
inline I16x8 Above(I16x8 a, I16x8 limit) { return a > limit; }

// For one element at a time; vectors find their own by their namespace.
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a < b ? b : a; }

}  // namespace ovk::ahd
