// The homogeneity map of a window row, and the choice between the candidates that it steers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>

#include "ahdpipeline/sites.h"

namespace ovk::ahd {

// Luma and chroma with no offsets, each sum shifted arithmetically (toward minus infinity).
struct Ycc {
  int y, cb, cr;
};

constexpr Ycc ToYcc(int r, int g, int b) {
  return {(66 * r + 129 * g + 25 * b + 128) >> 8, (-38 * r - 74 * g + 112 * b + 128) >> 8,
          (112 * r - 94 * g - 18 * b + 128) >> 8};
}

// How far two pixels lie apart in luma and in chroma. The squared chroma distance of 16-bit
// samples reaches 3,751,804,928, which only an unsigned 32-bit value holds.
struct Distance {
  int luma;
  uint32_t chroma;
};

constexpr Distance Between(const Ycc& p, const Ycc& q) {
  const auto square = [](int d) { return uint32_t(std::abs(d)) * uint32_t(std::abs(d)); };
  return {std::abs(p.y - q.y), square(p.cb - q.cb) + square(p.cr - q.cr)};
}

// The neighbours of a pixel, in the order left, right, up, down.
using Neighbours = std::array<Distance, 4>;

// Homogeneous neighbours of the horizontal candidate minus those of the vertical one. The limits
// come from the horizontal candidate's row neighbours and the vertical one's column neighbours.
constexpr int MapValue(const Neighbours& h, const Neighbours& v) {
  const int luma = std::min(std::max(h[0].luma, h[1].luma), std::max(v[2].luma, v[3].luma));
  const uint32_t chroma =
      std::min(std::max(h[0].chroma, h[1].chroma), std::max(v[2].chroma, v[3].chroma));
  const auto count = [&](const Neighbours& n) {
    return int(
        std::ranges::count_if(n, [&](Distance d) { return d.luma <= luma && d.chroma <= chroma; }));
  };
  return count(h) - count(v);
}

// Map row k, elements 0 to width + 1 for window elements 2 to width + 3. Each pixel's luma and
// chroma is formed once per map row and slides along it.
template <class T>
void HomogeneityStage(Rect rect, const WorkBuffer<T>& work, ptrdiff_t k) {
  const auto pixel = [&](ptrdiff_t row, Candidate c, ptrdiff_t i) {
    return ToYcc(work.Plane(row, Red, c)[i], work.Green(row, c)[i], work.Plane(row, Blue, c)[i]);
  };
  Ycc left[2], centre[2];
  for (const Candidate c : {Vertical, Horizontal})
    left[c] = pixel(k, c, 1), centre[c] = pixel(k, c, 2);

  const Samples<typename WorkBuffer<T>::Map> map = work.MapRow(k);
  for (ptrdiff_t e = 0; e < rect.width + 2; ++e) {
    Neighbours n[2];
    for (const Candidate c : {Vertical, Horizontal}) {
      const Ycc right = pixel(k, c, e + 3);
      n[c] = {Between(left[c], centre[c]), Between(right, centre[c]),
              Between(pixel(k - 1, c, e + 2), centre[c]),
              Between(pixel(k + 1, c, e + 2), centre[c])};
      left[c] = centre[c], centre[c] = right;
    }
    map.Set(e, static_cast<typename WorkBuffer<T>::Map>(MapValue(n[Horizontal], n[Vertical])));
  }
}

// Output row k - 3 from the candidate that the 3 x 3 sum of the map favours. A zero sum repeats
// the last choice of the row; each row starts with the horizontal candidate.
template <class T>
void SelectStage(Rect rect, const WorkBuffer<T>& work, ptrdiff_t k, uint8_t* out) {
  const auto m0 = work.MapRow(k - 1), m1 = work.MapRow(k), m2 = work.MapRow(k + 1);
  const auto column = [&](ptrdiff_t e) { return m0[e] + m1[e] + m2[e]; };
  const Samples<T> pixels{out};
  int decision = 1, before = column(0), here = column(1);
  for (ptrdiff_t b = 0; b < rect.width; ++b) {
    const int after = column(b + 2);
    if (const int sum = before + here + after; sum != 0) decision = sum;
    before = here, here = after;
    const Candidate c = decision < 0 ? Vertical : Horizontal;
    pixels.Set(3 * b, work.Plane(k, Red, c)[b + Apron]);
    pixels.Set(3 * b + 1, work.Green(k, c)[b + Apron]);
    pixels.Set(3 * b + 2, work.Plane(k, Blue, c)[b + Apron]);
  }
}

}  // namespace ovk::ahd
