// Row kernels made of models of four pixels: a model takes and gives one F32x4 per channel, and
// MapInFloats (sample_encoding.h) runs it on every four pixels of a block.
#pragma once

#include "frame/layouts.h"
#include "frame/walk.h"
#include "perceptual/sample_encoding.h"

namespace ovk::perceptual {

// A form for the row walker, made of a model.
template <class T, class Model>
struct Modelled {
  template <size_t N>
  auto operator()(const std::array<Vec<T>, N>& channels) const {
    return MapInFloats<T>(Model{}, channels);
  }
};

// A form of three channels for pixels that carry a fourth one through unchanged.
template <class Form>
struct PassingFourth {
  template <class V>
  Quad<V> operator()(const Quad<V>& pixels) const {
    const auto [a, b, c] = Form{}(Triple<V>{pixels[0], pixels[1], pixels[2]});
    return {a, b, c, pixels[3]};
  }
};

// The first BodyWidth(width) pixels of a row are converted by Body, the others by Tail.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto ModelRow = MapRow<From, To, Modelled<typename From::Sample, Body>, BodyWidth,
                                 Modelled<typename From::Sample, Tail>>;

}  // namespace ovk::perceptual
