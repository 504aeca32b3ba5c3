// The layouts of this family beyond the frame's own.
#pragma once

#include "frame/layouts.h"

namespace ovk::linear {

// Twice the pixels of another layout per load and store, for conversions between samples of two
// sizes: the narrower side moves one vector per channel, the wider side two.
template <class Layout>
struct Doubled : Layout {
  using Layout::Layout;
  static constexpr int Half = Vec<typename Layout::Sample>::Lanes;
  static constexpr int Pixels = 2 * Half;
  static constexpr int CellBytes = Layout::Planes[0].bytes;
  static_assert(std::ranges::all_of(Layout::Planes,
                                    [](PlaneShape p) { return p.bytes == CellBytes; }));

  auto Load(auto... planes) const {
    return Pair<decltype(Layout::Load(planes...))>{Layout::Load(planes...),
                                                   Layout::Load((planes + Half * CellBytes)...)};
  }

  template <StoreMode Mode, class Pixels>
  void Store(const Pair<Pixels>& pixels, auto... planes) const {
    Layout::template Store<Mode>(pixels[0], planes...);
    Layout::template Store<Mode>(pixels[1], (planes + Half * CellBytes)...);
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
