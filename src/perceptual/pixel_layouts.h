// The layouts of this family's images, and forms for layouts of several parts.
#pragma once

#include "frame/layouts.h"
#include "frame/walk.h"

namespace ovk::perceptual {

// Three colour samples and a fourth that is neither read nor written, on either side.
template <class T>
using Colours4 = AC4Untouched<T>;

// Sixteen pixels of 16-bit samples, two vectors per channel, to meet a block of 8-bit ones.
template <class T>
using C3Pairs = Multiple<C3<T>, 2>;

// A form over channels of several vectors each, for a side that loads and stores pixels part by
// part.
template <class Form>
struct PartByPart {
  template <class V, size_t Count>
  static auto Turned(const std::array<V, Count>& channels) {
    if constexpr (requires { Transposed(channels); }) {
      return Transposed(channels);
    } else {
      return channels;
    }
  }

  template <class Pixels>
  auto operator()(const Pixels& pixels) const {
    return Turned(Form{}(Turned(pixels)));
  }
};

}  // namespace ovk::perceptual
