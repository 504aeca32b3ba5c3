// The interpolating conversion away from the image's edges: bilinear, except that green at a red
// or blue site follows the direction in which the same colour two samples away differs less.
#pragma once

#include "demosaic/bayer.h"
#include "simd/convert.h"
#include "simd/interleave.h"

namespace ovk::cfa {

// The colours of one pixel, named after the pixel's row: the row's own colour (red in a red row)
// and the other one. Every sum is formed wide enough, so the results need no clamp.
template <class V>
struct Interpolated {
  V own, green, other;
};

// For one pixel at a time; vectors find their own by their namespace.
inline int Abs(int v) { return v < 0 ? -v : v; }
inline int Select(bool mask, int yes, int no) { return mask ? yes : no; }

// The arithmetic on a lane type: int for one pixel, or a vector of widened samples. The samples
// are named by their position: l2 is two columns to the left, ul the one above and to the left.
template <class V, class Mask>
Interpolated<V> Interpolate(Mask colourSite, V s, V l, V r, V l2, V r2, V u, V d, V u2, V d2, V ul,
                            V ur, V dl, V dr) {
  const V across = (l + r + 1) >> 1, along = (u + d + 1) >> 1;
  const V all = (l + r + u + d + 2) >> 2, diagonals = (ul + ur + dl + dr + 2) >> 2;
  const V dH = Abs(l2 - r2), dV = Abs(u2 - d2);
  const V edge = Select(dV < dH, along, Select(dH < dV, across, all));
  return {Select(colourSite, s, across), Select(colourSite, edge, s),
          Select(colourSite, diagonals, along)};
}

// Reads a row around its pixels. For vectors: as many samples as the lane type has lanes.
template <class T, class V>
struct Around {
  V operator()(ptrdiff_t row, ptrdiff_t column) const {
    const uint8_t* at = ahd::RowAt(origin, step, row) + column * ptrdiff_t{sizeof(T)};
    if constexpr (std::is_same_v<V, int>) {
      return ahd::SourceSamples<T>{at}[0];
    } else if constexpr (sizeof(T) == 1) {
      return Widen(LoadLow<U8x16, 8>(at))[0];
    } else {
      return Widen(LoadLow<U16x8, 8>(at))[0];
    }
  }

  const uint8_t* origin;
  int step;
};

template <class V, class T, class Mask>
Interpolated<V> InterpolateAt(const Around<T, V>& at, ptrdiff_t c, Mask colourSite) {
  return Interpolate(colourSite, at(0, c), at(0, c - 1), at(0, c + 1), at(0, c - 2), at(0, c + 2),
                     at(-1, c), at(1, c), at(-2, c), at(2, c), at(-1, c - 1), at(-1, c + 1),
                     at(1, c - 1), at(1, c + 1));
}

// One row of the interior. Vectors take 16 pixels of 8-bit samples or 8 of 16-bit samples, as two
// halves of widened lanes; what is left goes one pixel at a time.
template <class T, bool RedRow, bool ColourFirst>
void InteriorRow(const uint8_t* src, int srcStep, ptrdiff_t width, uint8_t* out) {
  using V = std::conditional_t<sizeof(T) == 1, I16x8, I32x4>;
  using Packed = Vec<T>;
  constexpr int Half = V::Lanes, Group = 2 * Half;
  const V colourLanes = [] {
    if constexpr (Half == 8) {
      return ColourFirst ? V::Of(-1, 0, -1, 0, -1, 0, -1, 0) : V::Of(0, -1, 0, -1, 0, -1, 0, -1);
    } else {
      return ColourFirst ? V::Of(-1, 0, -1, 0) : V::Of(0, -1, 0, -1);
    }
  }();

  const Around<T, V> vectors{src, srcStep};
  ptrdiff_t c = 0;
  for (; c + Group <= width; c += Group) {
    const Interpolated<V> a = InterpolateAt(vectors, c, colourLanes);
    const Interpolated<V> b = InterpolateAt(vectors, c + Half, colourLanes);
    const auto pack = [](V low, V high) { return PackSaturated<T>(Pair<V>{low, high}); };
    const Packed own = pack(a.own, b.own), green = pack(a.green, b.green);
    const Packed other = pack(a.other, b.other);
    StoreAll(
        out + 3 * c * ptrdiff_t{sizeof(T)},
        Interleave(RedRow ? Triple<Packed>{own, green, other} : Triple<Packed>{other, green, own}));
  }
  const Around<T, int> samples{src, srcStep};
  for (; c < width; ++c) {
    const Interpolated<int> p = InterpolateAt(samples, c, ((c & 1) == 0) == ColourFirst);
    StorePixel(ahd::Samples<T>{out}, c, RedRow, p.own, p.green, p.other);
  }
}

// Fills `rect` (inside the image by at least 2 samples on every side, and not empty) from the
// source sample at its top left and the output pixel at its top left.
template <class T>
void Interior(Source<T> src, Region rect, BayerGrid grid, Destination<T> dst) {
  for (ptrdiff_t i = 0; i < rect.height; ++i) {
    const ptrdiff_t r = rect.y + i;
    const bool redRow = SiteAt(grid, r, 0) == Site::Red || SiteAt(grid, r, 1) == Site::Red;
    const bool colourFirst = SiteAt(grid, r, rect.x) != Site::Green;
    const uint8_t* in = ahd::RowAt(src.origin, src.step, i);
    uint8_t* out = ahd::RowAt(dst.origin, dst.step, i);
    const auto row =
        redRow ? (colourFirst ? InteriorRow<T, true, true> : InteriorRow<T, true, false>)
               : (colourFirst ? InteriorRow<T, false, true> : InteriorRow<T, false, false>);
    row(in, src.step, rect.width, out);
  }
}

}  // namespace ovk::cfa
