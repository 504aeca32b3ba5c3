// How the samples of each type stand for the float values that the colour models compute with.
//
// 8u and 16u samples are their values; 16s samples are offset binary, s + 32768, so that a 16s
// conversion is the 16u conversion of the offset samples, moved back; 32f samples are themselves.
// A channel of a block is one vector, or a pair of vectors where the other side of a conversion has
// samples of half the size.
#pragma once

#include "simd/convert.h"

namespace ovk::perceptual {

constexpr uint16_t SignedOffset = 0x8000;

// A channel's samples as floats, which hold them exactly, in parts of four.
inline std::array<F32x4, 1> FloatParts(F32x4 v) { return {v}; }
inline Quad<F32x4> FloatParts(U8x16 v) { return ToFloats(v); }
inline Pair<F32x4> FloatParts(U16x8 v) { return ToFloats(v); }
inline Pair<F32x4> FloatParts(I16x8 v) { return ToFloats(As<U16x8>(v) ^ SignedOffset); }
inline Quad<F32x4> FloatParts(const Pair<U16x8>& v) {
  const Pair<F32x4> low = ToFloats(v[0]), high = ToFloats(v[1]);
  return {low[0], low[1], high[0], high[1]};
}

// Toward zero, lane by lane.
template <size_t Count>
std::array<I32x4, Count> TruncateEach(const std::array<F32x4, Count>& values) {
  return Map([](F32x4 v) { return Truncate(v); }, values);
}

// A channel of T from its parts: floats as they are, integers saturated to T (16s from values on
// the offset scale).
template <class T, size_t Parts>
auto PackParts(const std::array<F32x4, Parts>& parts) {
  static_assert(std::is_same_v<T, float> && Parts == 1);
  return parts[0];
}

template <class T, size_t Parts>
auto PackParts(const std::array<I32x4, Parts>& parts) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    return PackSaturated<uint8_t>(parts);
  } else if constexpr (Parts == 4) {
    return Pair<Vec<T>>{PackParts<T>(Pair<I32x4>{parts[0], parts[1]}),
                        PackParts<T>(Pair<I32x4>{parts[2], parts[3]})};
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    return PackSaturated<uint16_t>(parts);
  } else {
    static_assert(std::is_same_v<T, int16_t>);
    return As<I16x8>(PackSaturated<uint16_t>(parts) ^ SignedOffset);
  }
}

// Converts the channels of a block to floats, gives `compute` part 0 of every channel, then part 1
// and so on, and packs the channels that it returns into samples of Out.
template <class Out, class Compute, class Channel, size_t Channels>
auto MapInFloats(Compute compute, const std::array<Channel, Channels>& channels) {
  const auto floats = Map([](const Channel& v) { return FloatParts(v); }, channels);
  return MapParts(
      compute, [](const auto& parts) { return PackParts<Out>(parts); }, floats);
}

}  // namespace ovk::perceptual
