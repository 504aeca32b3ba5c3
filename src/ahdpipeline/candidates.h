// The two candidate images of a window row: green along the row or along the column, then red and
// blue from the differences to that candidate's green.
#pragma once

#include <algorithm>

#include "ahdpipeline/fetch.h"
#include "ahdpipeline/lanes.h"
#include "ahdpipeline/sites.h"

namespace ovk::ahd {

// A colour site's green from its two green neighbours a and b and the same colour two samples away
// on both sides, kept between the two greens. The first shift rounds toward minus infinity.
template <class V>
V InterpolateGreen(V centre, V a, V b, V far1, V far2) {
  const V v = ((centre + centre - far1 - far2) >> 2) + ((a + b) >> 1);
  return Min(Max(v, Min(a, b)), Max(a, b));
}

template <class T>
T ClampSample(int v) {
  return static_cast<T>(Min(Max(v, 0), T(~T{0})));
}

// The rows of the source around one window row.
template <class T>
struct Neighbourhood {
  SourceSamples<T> above2, above, here, below, below2;
};

// Fills green row k of both candidates, elements 0 to width + 5, and copies the raw samples into
// both candidates' planes of the row's colour. Vectors take the elements whose columns need no
// mirror, from an even element on, so that their lanes keep the row's site pattern.
template <class T, RowSites Sites, class Fetch>
void AhdGreenStage(const Fetch& fetch, Rect rect, const AhdWorkBuffer<T>& work, ptrdiff_t k) {
  using W = Wide<T>;
  const ptrdiff_t row = rect.y - AhdApron + k, left = rect.x - AhdApron,
                  count = rect.width + 2 * AhdApron;
  const Neighbourhood<T> rows{fetch.Row(row - 2), fetch.Row(row - 1), fetch.Row(row),
                              fetch.Row(row + 1), fetch.Row(row + 2)};
  const Samples<T> gh = work.Green(k, AhdCandidateH), gv = work.Green(k, AhdCandidateV);
  const Samples<T> rawH = work.Plane(k, Sites.colour, AhdCandidateH);
  const Samples<T> rawV = work.Plane(k, Sites.colour, AhdCandidateV);

  const auto element = [&](ptrdiff_t i) {
    const ptrdiff_t column = left + i, at = fetch.Column(column);
    const int centre = rows.here[at];
    int h = centre, v = centre;
    if (((i & 1) == 0) == Sites.colourFirst) {
      const auto across = [&](ptrdiff_t d) -> int { return rows.here[fetch.Column(column + d)]; };
      h = InterpolateGreen(centre, across(-1), across(1), across(-2), across(2));
      v = InterpolateGreen<int>(centre, rows.above[at], rows.below[at], rows.above2[at],
                                rows.below2[at]);
    }
    rawH.Set(i, static_cast<T>(centre)), rawV.Set(i, static_cast<T>(centre));
    gh.Set(i, static_cast<T>(h)), gv.Set(i, static_cast<T>(v));
  };

  ptrdiff_t begin = 0, end = count;
  if constexpr (Fetch::Mirrors) {
    begin = std::clamp<ptrdiff_t>(2 - left, 0, count);
    begin += begin & 1;
    end = std::clamp<ptrdiff_t>(fetch.lastColumn - 1 - left, begin, count);
  }
  ptrdiff_t i = 0;
  for (; i < begin; ++i) element(i);

  const W colourLanes = Alternate<W>(Sites.colourFirst);
  const auto at = [&](SourceSamples<T> r, ptrdiff_t c) {
    return LoadWide<T>(r.bytes + c * ptrdiff_t{sizeof(T)});
  };
  constexpr ptrdiff_t Size = sizeof(T);
  for (; i + W::Lanes <= end; i += W::Lanes) {
    const ptrdiff_t c = left + i;
    const W centre = at(rows.here, c);
    const W h = InterpolateGreen(centre, at(rows.here, c - 1), at(rows.here, c + 1),
                                 at(rows.here, c - 2), at(rows.here, c + 2));
    const W v = InterpolateGreen(centre, at(rows.above, c), at(rows.below, c), at(rows.above2, c),
                                 at(rows.below2, c));
    StoreNarrow<T>(rawH.bytes + i * Size, centre), StoreNarrow<T>(rawV.bytes + i * Size, centre);
    StoreNarrow<T>(gh.bytes + i * Size, Select(colourLanes, h, centre));
    StoreNarrow<T>(gv.bytes + i * Size, Select(colourLanes, v, centre));
  }
  for (; i < count; ++i) element(i);
}

// Completes red and blue of row k of both candidates over elements 1 to width + 4. Every colour
// that it reads is a raw sample, the same in both candidates, so the order of the elements does
// not matter and vectors form the sums of colours once for the two.
template <class T, RowSites Sites>
void AhdColourStage(Rect rect, const AhdWorkBuffer<T>& work, ptrdiff_t k) {
  using W = Wide<T>;
  constexpr ptrdiff_t Size = sizeof(T);
  const ptrdiff_t end = rect.width + 2 * AhdApron - 1;
  const W colourLanes = Alternate<W>(!Sites.colourFirst);  // from element 1
  struct Rows {
    Samples<T> g, gUp, gDown, own, other, up, down;
  };
  const auto rows = [&](Candidate c) {
    return Rows{work.Green(k, c),
                work.Green(k - 1, c),
                work.Green(k + 1, c),
                work.Plane(k, Sites.colour, c),
                work.Plane(k, Sites.Other(), c),
                work.Plane(k - 1, Sites.Other(), c),
                work.Plane(k + 1, Sites.Other(), c)};
  };
  const Rows candidates[2] = {rows(AhdCandidateH), rows(AhdCandidateV)};

  ptrdiff_t i = 1;
  const auto at = [&](Samples<T> plane, ptrdiff_t e) {
    return LoadWide<T>(plane.bytes + e * Size);
  };
  const Rows& raw = candidates[0];
  for (; i + W::Lanes <= end; i += W::Lanes) {
    const W ownHere = at(raw.own, i), sides = at(raw.own, i - 1) + at(raw.own, i + 1);
    const W diagonals =
        at(raw.up, i - 1) + at(raw.up, i + 1) + at(raw.down, i - 1) + at(raw.down, i + 1);
    const W vertical = at(raw.up, i) + at(raw.down, i);
    for (const Rows& c : candidates) {
      const W green = at(c.g, i);
      const W gDiagonals =
          at(c.gUp, i - 1) + at(c.gUp, i + 1) + at(c.gDown, i - 1) + at(c.gDown, i + 1);
      const W gSides = at(c.g, i - 1) + at(c.g, i + 1);
      const W gVertical = at(c.gUp, i) + at(c.gDown, i);
      const W fromOthers =
          Select(colourLanes, (diagonals - gDiagonals) >> 2, (vertical - gVertical) >> 1);
      StoreNarrow<T>(c.other.bytes + i * Size, green + fromOthers);
      StoreNarrow<T>(c.own.bytes + i * Size,
                     Select(colourLanes, ownHere, green + ((sides - gSides) >> 1)));
    }
  }
  for (; i < end; ++i) {
    for (const Rows& c : candidates) {
      const int green = c.g[i];
      if (((i & 1) == 0) == Sites.colourFirst) {
        const int diagonals = c.up[i - 1] + c.up[i + 1] + c.down[i - 1] + c.down[i + 1] -
                              c.gUp[i - 1] - c.gUp[i + 1] - c.gDown[i - 1] - c.gDown[i + 1];
        c.other.Set(i, ClampSample<T>(green + (diagonals >> 2)));
      } else {
        const int sides = c.own[i - 1] - c.g[i - 1] + c.own[i + 1] - c.g[i + 1];
        const int vertical = c.up[i] - c.gUp[i] + c.down[i] - c.gDown[i];
        c.own.Set(i, ClampSample<T>(green + (sides >> 1)));
        c.other.Set(i, ClampSample<T>(green + (vertical >> 1)));
      }
    }
  }
}

}  // namespace ovk::ahd
