// The eight type pairs of the bit reductions: the scale on which each quantises, and how a level
// on that scale becomes a destination sample.
//
// Arithmetic is written once over a lane type: float for one value, F32x4 for four.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "simd/convert.h"

namespace ovk::tone {

// Lanes

// A value in every lane of F, or for F = float the value itself.
template <class F>
F Lanes(float value) {
  return static_cast<F>(value);
}

// As the vector forms: the first argument unless it is NaN or on the wrong side.
inline float Larger(float a, float b) { return a > b ? a : b; }
inline float Smaller(float a, float b) { return a < b ? a : b; }
inline F32x4 Larger(F32x4 a, F32x4 b) { return Max(a, b); }
inline F32x4 Smaller(F32x4 a, F32x4 b) { return Min(a, b); }

inline int32_t Clamp(int32_t v, int32_t low, int32_t high) {
  return v < low ? low : v > high ? high : v;
}

inline float ToFloat(int32_t v) { return static_cast<float>(v); }

// The level step of a call and its inverse, in single precision.
struct LevelSteps {
  float step;
  float inverse;
};

template <class Source, class Destination>
struct TypePair {
  using Src = Source;
  using Dst = Destination;
  static constexpr bool FromFloat = std::is_same_v<Source, float>;
  static constexpr bool Narrows = !FromFloat && sizeof(Source) > sizeof(Destination);

  // Where a family rounds a level to the nearest whole sample, halves up, instead of truncating it
  // (Floyd-Steinberg, and ordered dither with noise in one and three channels). The same pairs add
  // up the Floyd-Steinberg errors of the row above in another order.
  static constexpr bool CanRoundLevels =
      FromFloat || (std::is_same_v<Source, int16_t> && std::is_same_v<Destination, uint8_t>);

  // The working scale: 0..255, 0..65535 (16s shifted by +32768), or the float itself.
  static constexpr float Top = FromFloat ? 1.0f : sizeof(Source) == 1 ? 255.0f : 65535.0f;
  static constexpr int32_t SourceOffset = std::is_same_v<Source, int16_t> ? 32768 : 0;

  static constexpr int32_t DstMin = std::numeric_limits<Destination>::min();
  static constexpr int32_t DstMax = std::numeric_limits<Destination>::max();
  static constexpr int32_t DstOffset = std::is_same_v<Destination, int16_t> ? 32768 : 0;
  static constexpr float DstTop = sizeof(Destination) == 1 ? 255.0f : 65535.0f;

  static LevelSteps Steps(int32_t intervals) {
    const float l = static_cast<float>(intervals);
    if constexpr (FromFloat) return {1.0f / l, l};
    if constexpr (sizeof(Source) == 1) return {(65280.0f / l) * 0.00390625f, l / 255.0f};
    if constexpr (sizeof(Source) == 2) return {65535.0f / l, l / 65535.0f};
  }

  // A source sample on the working scale. Floats beyond +-4 quantise like +-4 (to an end of the
  // scale), and NaN like -4, so that no conversion overflows and no error diffuses from them.
  template <class F, class I>
  static F Working(I samples) {
    if constexpr (FromFloat) {
      return Smaller(Larger(samples, Lanes<F>(-4.0f)), Lanes<F>(4.0f));
    } else {
      return ToFloat(samples + SourceOffset);
    }
  }

  // A level on the working scale as a destination sample, before the store saturates it.
  template <bool RoundsLevels, class F>
  static auto Sample(F q) {
    constexpr bool Rounds = RoundsLevels && CanRoundLevels;
    if constexpr (FromFloat) {
      const F scaled = q * Lanes<F>(DstTop);
      return Truncate(Rounds ? scaled + Lanes<F>(0.5f) : scaled) - DstOffset;
    } else if constexpr (Narrows) {
      return Truncate(Rounds ? q + Lanes<F>(0.5f) : q) >> 8;
    } else {
      return Truncate(q) - DstOffset;
    }
  }
};

using Pair8u = TypePair<uint8_t, uint8_t>;
using Pair16u = TypePair<uint16_t, uint16_t>;
using Pair16s = TypePair<int16_t, int16_t>;
using Pair16u8u = TypePair<uint16_t, uint8_t>;
using Pair16s8u = TypePair<int16_t, uint8_t>;
using Pair32f8u = TypePair<float, uint8_t>;
using Pair32f16u = TypePair<float, uint16_t>;
using Pair32f16s = TypePair<float, int16_t>;

// Four samples of T as 32-bit lanes (floats as they are), from exactly 4 * sizeof(T) bytes.
template <class T>
auto LoadFour(const uint8_t* samples) {
  if constexpr (std::is_same_v<T, float>) {
    return Load<F32x4>(samples);
  } else if constexpr (sizeof(T) == 1) {
    return WidenTwice(LoadLow<U8x16, 4>(samples))[0];
  } else {
    return Widen(LoadLow<Vec<T>, 8>(samples))[0];
  }
}

// Four samples as T in the first 4 * sizeof(T) bytes, each limited to the range of T. (The levels
// stay far from the lowest integers, which 16u would not saturate.)
template <class T>
Vec<T> PackFour(I32x4 v) {
  if constexpr (sizeof(T) == 1) {
    return PackSaturated<uint8_t>(Quad<I32x4>{v, v, v, v});
  } else {
    return PackSaturated<T>(Pair<I32x4>{v, v});
  }
}

// The same stored in exactly 4 * sizeof(T) bytes.
template <class T>
void StoreFour(uint8_t* samples, I32x4 v) {
  StoreLow<4 * sizeof(T)>(samples, PackFour<T>(v));
}

template <class T>
auto LoadOne(const uint8_t* sample) {
  const T value = Load<T>(sample);
  if constexpr (std::is_same_v<T, float>) {
    return value;
  } else {
    return int32_t{value};
  }
}

template <class T>
void StoreOne(uint8_t* sample, int32_t value) {
  using Range = std::numeric_limits<T>;
  Store(sample, static_cast<T>(Clamp(value, Range::min(), Range::max())));
}

}  // namespace ovk::tone
