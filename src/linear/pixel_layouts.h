// The layouts of this family beyond the frame's own.
#pragma once

#include "frame/layouts.h"

namespace ovk::linear {

// Several times the pixels of another layout per load and store, for conversions between samples
// of two sizes: the narrower side moves one vector per channel, the wider side two or more. Planes
// are stored one after another, so that streaming stores fill whole lines of one plane at a time.
template <class Layout, int Parts>
struct Multiple : Layout {
  using Layout::Layout;
  static constexpr int Lanes = Vec<typename Layout::Sample>::Lanes;
  static constexpr int Pixels = Parts * Lanes;
  static constexpr int PartBytes = Lanes * Layout::Planes[0].bytes;
  static_assert(std::ranges::all_of(Layout::Planes, [](PlaneShape p) {
    return p.bytes == Layout::Planes[0].bytes;
  }));

  auto Load(auto... planes) const {
    const Layout& part = *this;
    return Generate<Parts>([&](auto k) { return part.Load((planes + k * PartBytes)...); });
  }

  template <StoreMode Mode, class Pixels>
  void Store(const std::array<Pixels, Parts>& pixels, auto... planes) const {
    const Layout& part = *this;
    if constexpr (sizeof...(planes) > 1) {
      int channel = 0;
      const auto storePlane = [&](uint8_t* plane) {
        Unroll<Parts>([&](auto k) { ovk::Store<Mode>(plane + k * PartBytes, pixels[k][channel]); });
        ++channel;
      };
      (storePlane(planes), ...);
    } else {
      Unroll<Parts>(
          [&](auto k) { part.template Store<Mode>(pixels[k], (planes + k * PartBytes)...); });
    }
  }
};

// A gray value copied into each of `Channels` interleaved samples, the fourth of which, if there is
// one, receives the caller's alpha instead. Samples are moved as bits: T is an unsigned type.
template <class T, int Channels>
struct GrayCopies {
  using Sample = T;
  using V = Vec<T>;
  static constexpr std::array Planes{PlaneShape{Channels * sizeof(T)}};

  GrayCopies() requires(Channels == 3) = default;

  // Vectors of four channels begin with a pixel, so alpha takes the same lanes in all of them.
  explicit GrayCopies(T alpha) requires(Channels == 4)
      : alphaLanes(Permute(V(alpha), [](int i) { return i % 4 == 3 ? i : -1; })) {}

  template <StoreMode Mode>
  void Store(V gray, uint8_t* samples) const {
    Unroll<Channels>([&]<class Part>(Part part) {
      const V copies = Permute(gray, [](int i) {
        const int sample = V::Lanes * Part::value + i;
        return sample % Channels == 3 ? -1 : sample / Channels;
      });
      ovk::Store<Mode>(samples + 16 * part, copies | alphaLanes);
    });
  }

  V alphaLanes{T{0}};
};

}  // namespace ovk::linear
