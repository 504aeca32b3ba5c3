// The layouts of this family beyond the frame's own.
#pragma once

#include "frame/layouts.h"

namespace ovk::linear {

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

  // The destination is three or four times the source, so the walk is bound by its stores; lines
  // asked for 1 KiB ahead keep them from waiting for each line in turn.
  template <StoreMode Mode>
  void Store(V gray, uint8_t* samples) const {
    PrefetchAhead<1024>(samples);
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
