// How the samples of each type stand for the float values that the colour models compute with.
//
// 8u and 16u samples are their values; 16s samples are offset binary, s + 32768, so that a 16s
// conversion is the 16u conversion of the offset samples, moved back; 32f samples are themselves.
#pragma once

#include "simd/convert.h"

namespace ovk::perceptual {

template <class T>
struct SampleEncoding;

template <>
struct SampleEncoding<float> {
  static std::array<F32x4, 1> ToFloats(F32x4 v) { return {v}; }
};

template <>
struct SampleEncoding<uint8_t> {
  static Quad<F32x4> ToFloats(U8x16 v) { return ovk::ToFloats(v); }
  static U8x16 Saturate(const Quad<I32x4>& parts) { return PackSaturated<uint8_t>(parts); }
};

template <>
struct SampleEncoding<uint16_t> {
  static Pair<F32x4> ToFloats(U16x8 v) { return ovk::ToFloats(v); }
  static U16x8 Saturate(const Pair<I32x4>& parts) { return PackSaturated<uint16_t>(parts); }
};

template <>
struct SampleEncoding<int16_t> {
  static constexpr uint16_t Offset = 0x8000;

  static Pair<F32x4> ToFloats(I16x8 v) { return ovk::ToFloats(As<U16x8>(v) ^ Offset); }
  // From values on the offset scale, 0..65535.
  static I16x8 Saturate(const Pair<I32x4>& parts) {
    return As<I16x8>(PackSaturated<uint16_t>(parts) ^ Offset);
  }
};

// Converts the channels of a block to floats, gives `compute` part 0 of every channel, then part 1
// and so on, and stores what it returns: floats as they are, integers saturated to T.
template <class T, class Compute, size_t Channels>
auto MapInFloats(Compute compute, const std::array<Vec<T>, Channels>& channels) {
  using Encoding = SampleEncoding<T>;
  const auto floats = Map([](Vec<T> v) { return Encoding::ToFloats(v); }, channels);
  constexpr size_t Parts = std::tuple_size_v<typename decltype(floats)::value_type>;
  using Result = decltype(compute(std::array<F32x4, Channels>{}));
  std::array<Result, Parts> results;  // not Generate, which would copy a lone array of vectors
  Unroll<Parts>([&](auto part) {
    results[part] =
        compute(Generate<Channels>([&](auto channel) { return floats[channel][part]; }));
  });
  constexpr size_t Outputs = std::tuple_size_v<Result>;
  return Generate<Outputs>([&](auto channel) {
    const auto parts = Generate<Parts>([&](auto part) { return results[part][channel]; });
    if constexpr (std::is_same_v<T, float>) {
      return parts[0];
    } else {
      return Encoding::Saturate(parts);
    }
  });
}

}  // namespace ovk::perceptual
