// The two candidate images of a window row: green along the row or along the column, then red and
// blue from the differences to that candidate's green.
#pragma once

#include <algorithm>

#include "ahdpipeline/fetch.h"
#include "ahdpipeline/sites.h"

namespace ovk::ahd {

// A colour site's green from its two green neighbours a and b and the same colour two samples away
// on both sides, kept between the two greens. The first shift rounds toward minus infinity.
constexpr int InterpolateGreen(int centre, int a, int b, int far1, int far2) {
  const int v = ((2 * centre - far1 - far2) >> 2) + ((a + b) >> 1);
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

template <class T>
constexpr T ClampSample(int v) {
  return static_cast<T>(std::clamp<int>(v, 0, T(~T{0})));
}

// Fills green row k of both candidates, elements 0 to width + 5, and copies the raw samples into
// both candidates' planes of the row's colour.
template <class T, RowSites Sites, class Fetch>
void GreenStage(const Fetch& fetch, Rect rect, const WorkBuffer<T>& work, ptrdiff_t k) {
  const ptrdiff_t row = rect.y - Apron + k, left = rect.x - Apron, count = rect.width + 2 * Apron;
  const SourceSamples<T> above2 = fetch.Row(row - 2), above = fetch.Row(row - 1);
  const SourceSamples<T> here = fetch.Row(row), below = fetch.Row(row + 1);
  const SourceSamples<T> below2 = fetch.Row(row + 2);

  for (const Candidate c : {Horizontal, Vertical}) {
    const Samples<T> green = work.Green(k, c), raw = work.Plane(k, Sites.colour, c);
    for (ptrdiff_t i = 0; i < count; ++i) {
      const ptrdiff_t column = left + i, at = fetch.Column(column);
      const int centre = here[at];
      raw.Set(i, static_cast<T>(centre));
      if (((i & 1) == 0) != Sites.colourFirst) {
        green.Set(i, static_cast<T>(centre));
      } else if (c == Horizontal) {
        green.Set(i, static_cast<T>(InterpolateGreen(
                         centre, here[fetch.Column(column - 1)], here[fetch.Column(column + 1)],
                         here[fetch.Column(column - 2)], here[fetch.Column(column + 2)])));
      } else {
        green.Set(i, static_cast<T>(
                         InterpolateGreen(centre, above[at], below[at], above2[at], below2[at])));
      }
    }
  }
}

// Completes red and blue of row k of both candidates over elements 1 to width + 4. Every colour
// that it reads is a raw sample, so the order of the elements does not matter.
template <class T, RowSites Sites>
void ColourStage(Rect rect, const WorkBuffer<T>& work, ptrdiff_t k) {
  const ptrdiff_t end = rect.width + 2 * Apron - 1;
  for (const Candidate c : {Horizontal, Vertical}) {
    const Samples<T> g = work.Green(k, c), gUp = work.Green(k - 1, c), gDown = work.Green(k + 1, c);
    const Samples<T> own = work.Plane(k, Sites.colour, c), other = work.Plane(k, Sites.Other(), c);
    const Samples<T> up = work.Plane(k - 1, Sites.Other(), c);
    const Samples<T> down = work.Plane(k + 1, Sites.Other(), c);
    for (ptrdiff_t i = 1; i < end; ++i) {
      const int green = g[i];
      if (((i & 1) == 0) == Sites.colourFirst) {
        const int diagonals = up[i - 1] + up[i + 1] + down[i - 1] + down[i + 1] - gUp[i - 1] -
                              gUp[i + 1] - gDown[i - 1] - gDown[i + 1];
        other.Set(i, ClampSample<T>(green + (diagonals >> 2)));
      } else {
        const int sides = own[i - 1] - g[i - 1] + own[i + 1] - g[i + 1];
        const int vertical = up[i] - gUp[i] + down[i] - gDown[i];
        own.Set(i, ClampSample<T>(green + (sides >> 1)));
        other.Set(i, ClampSample<T>(green + (vertical >> 1)));
      }
    }
  }
}

}  // namespace ovk::ahd
