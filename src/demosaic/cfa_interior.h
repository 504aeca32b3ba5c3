// The interpolating conversion away from the image's edges: bilinear, except that green at a red
// or blue site follows the direction in which the same colour two samples away differs less.
#pragma once

#include "ahdpipeline/lanes.h"
#include "demosaic/bayer.h"
#include "simd/arithmetic.h"
#include "simd/interleave.h"

namespace ovk::cfa {

// The colours of one pixel, named after the pixel's row: the row's own colour (red in a red row)
// and the other one.
template <class V>
struct Interpolated {
  V own, green, other;
};

// For one pixel at a time; Select has its own form for single values.
inline int AbsDifference(int a, int b) { return a < b ? b - a : a - b; }
inline bool NotAbove(int a, int b) { return a <= b; }

// For vectors of samples: pair averages by the rounding average of the lanes, and the average of
// four as the average of two pair averages less the unit that the two roundings can add.
template <class T>
Vec<T> Average(Vec<T> a, Vec<T> b) {
  return ovk::Average(a, b);
}
template <class T>
Vec<T> Average(Vec<T> a, Vec<T> b, Vec<T> c, Vec<T> d) {
  const Vec<T> ab = ovk::Average(a, b), cd = ovk::Average(c, d);
  return ovk::Average(ab, cd) - (((a ^ b) | (c ^ d)) & (ab ^ cd) & Vec<T>(1));
}
template <class T>
Vec<T> AbsDifference(Vec<T> a, Vec<T> b) {
  return SubSaturated(a, b) | SubSaturated(b, a);
}
template <class T>
Vec<T> NotAbove(Vec<T> a, Vec<T> b) {
  return SubSaturated(a, b) == Vec<T>(0);
}

// The arithmetic, on one pixel or on a vector of samples, exact either way. The samples are named
// by their position: l2 is two columns to the left, ul the one above and to the left.
template <class V, class Mask>
Interpolated<V> Interpolate(Mask colourSite, V s, V l, V r, V l2, V r2, V u, V d, V u2, V d2, V ul,
                            V ur, V dl, V dr) {
  const V across = Average(l, r), along = Average(u, d);
  const V all = Average(l, r, u, d), diagonals = Average(ul, ur, dl, dr);
  const V dH = AbsDifference(l2, r2), dV = AbsDifference(u2, d2);
  const V edge = Select(NotAbove(dH, dV), Select(NotAbove(dV, dH), all, across), along);
  return {Select(colourSite, s, across), Select(colourSite, edge, s),
          Select(colourSite, diagonals, along)};
}

// Reads the samples of a row from a column on: one, or a vector's worth.
template <class T, class V>
struct Around {
  V operator()(ptrdiff_t row, ptrdiff_t column) const {
    const uint8_t* at = ahd::RowAt(origin, step, row) + column * ptrdiff_t{sizeof(T)};
    if constexpr (std::is_same_v<V, int>) {
      return ahd::SourceSamples<T>{at}[0];
    } else {
      return Load<V>(at);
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

// One row of the interior. Vectors take 16 pixels of 8-bit samples or 8 of 16-bit samples; what
// is left goes one pixel at a time.
template <class T, bool RedRow, bool ColourFirst>
void InteriorRow(const uint8_t* src, int srcStep, ptrdiff_t width, uint8_t* out) {
  using V = Vec<T>;
  const V colourSites = ahd::Alternate<V>(ColourFirst);

  const Around<T, V> vectors{src, srcStep};
  ptrdiff_t c = 0;
  for (; c + V::Lanes <= width; c += V::Lanes) {
    const Interpolated<V> p = InterpolateAt(vectors, c, colourSites);
    StoreAll(out + 3 * c * ptrdiff_t{sizeof(T)},
             Interleave(RedRow ? Triple<V>{p.own, p.green, p.other}
                               : Triple<V>{p.other, p.green, p.own}));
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
