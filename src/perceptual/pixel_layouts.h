// The layouts of this family's images, and forms for layouts of several parts.
#pragma once

#include "frame/layouts.h"
#include "frame/walk.h"

namespace ovk::perceptual {

// Three colour samples and a fourth that is neither read nor written, on either side.
template <class T>
using Colours4 = AC4Untouched<T>;

// Three channels whose colours lie B, G, R in memory.
template <class T>
using Bgr = Reversed<C3<T>>;

// The layout on the model's side of a conversion from or to the colour layout Layout: the same
// samples, in memory order.
template <class Layout>
struct InOrderOf {
  using Type = Layout;
};
template <class Layout>
struct InOrderOf<Reversed<Layout>> {
  using Type = Layout;
};
template <class Layout>
using InOrder = typename InOrderOf<Layout>::Type;

template <class Layout>
constexpr bool IsReversed = !std::is_same_v<InOrder<Layout>, Layout>;

// The vector groups of the 8-bit kernels hold 8 pixels of three samples, and 4 of four.
template <class Layout>
constexpr int Group8u = Layout::Planes[0].bytes == 3 ? 8 : 4;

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
