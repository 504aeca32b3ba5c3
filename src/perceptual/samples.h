// The sample types of the perceptual models, and how the models see them: every model computes on
// four pixels at a time, one F32x4 per channel, and a vector of samples holds one to four such
// groups.
//
// 16-bit signed samples are offset binary: s + 32768 on the 16-bit unsigned scale, and 32768 comes
// off every result again.
#pragma once

#include <type_traits>
#include <utility>

#include "simd/convert.h"

namespace ovk::perceptual {

template <class T>
constexpr size_t GroupsIn = Vec<T>::Lanes / 4;

// What a model gives for each channel of four pixels: integers, or floats for float samples.
template <class T>
using Result = std::conditional_t<std::is_same_v<T, float>, F32x4, I32x4>;

// The samples as floats, the first pixels first. Floats hold every integer sample exactly.
template <class T>
std::array<F32x4, GroupsIn<T>> AsFloats(Vec<T> samples) {
  if constexpr (std::is_same_v<T, int16_t>) {
    return ovk::ToFloats(As<U16x8>(samples) ^ uint16_t{0x8000});
  } else {
    return ovk::ToFloats(samples);
  }
}

// The results as samples, each limited to the range of T.
template <class T>
Vec<T> ToSamples(const std::array<Result<T>, GroupsIn<T>>& results) {
  if constexpr (std::is_same_v<T, float>) {
    return results[0];
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return PackSaturated<int16_t>(Map([](I32x4 v) { return v - 32768; }, results));
  } else {
    return PackSaturated<T>(results);
  }
}

// Runs `model`, from N channels of four pixels to M channels, on every group of four pixels of
// `channels`, and gives back M vectors of samples.
template <class T, class Model, size_t N>
auto MapModel(const Model& model, const std::array<Vec<T>, N>& channels) {
  const auto floats = Map([](Vec<T> v) { return AsFloats<T>(v); }, channels);
  using Out = decltype(model(std::declval<std::array<F32x4, N>>()));
  std::array<Out, GroupsIn<T>> groups;  // not by Generate, which would take one group for all
  Unroll<GroupsIn<T>>([&](auto group) {
    groups[group] = model(Generate<N>([&](auto channel) { return floats[channel][group]; }));
  });
  constexpr size_t M = std::tuple_size_v<Out>;
  return Generate<M>([&](auto channel) {
    return ToSamples<T>(Generate<GroupsIn<T>>([&](auto group) { return groups[group][channel]; }));
  });
}

// A form for the row walker (frame/walk.h) made of a model of four pixels.
template <class T, class Model>
struct Modelled {
  template <size_t N>
  auto operator()(const std::array<Vec<T>, N>& channels) const {
    return MapModel<T>(Model{}, channels);
  }
};

// The same form for pixels that carry a fourth channel through unchanged.
template <class Form>
struct PassingFourth {
  template <class V>
  Quad<V> operator()(const Quad<V>& pixels) const {
    const auto [a, b, c] = Form{}(Triple<V>{pixels[0], pixels[1], pixels[2]});
    return {a, b, c, pixels[3]};
  }
};

// Masks from float comparisons, for integer lanes.
inline I32x4 Unless(F32x4 mask, I32x4 v) { return ovk::Unless(As<I32x4>(mask), v); }
inline I32x4 Select(F32x4 mask, I32x4 yes, I32x4 no) {
  return ovk::Select(As<I32x4>(mask), yes, no);
}

}  // namespace ovk::perceptual
