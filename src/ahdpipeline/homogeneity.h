// The homogeneity map of a window row: for each pixel, how many of its four neighbours lie close
// to it in luma and chroma in the horizontal candidate, less the same count in the vertical one.
#pragma once

#include <array>
#include <cstdlib>

#include "ahdpipeline/lanes.h"
#include "ahdpipeline/sites.h"

namespace ovk::ahd {

// The weights of red, green and blue in luma and chroma, in units of 1/256, with no offsets.
struct CoefSet601Q8 {
  struct Weights {
    int r, g, b;
  };
  static constexpr Weights Y{66, 129, 25}, Cb{-38, -74, 112}, Cr{112, -94, -18};
  static constexpr int Rounding = 128;
};

struct Ycc {
  int y, cb, cr;
};

// Each sum shifted arithmetically: toward minus infinity.
constexpr Ycc ToYcc(int r, int g, int b) {
  using C = CoefSet601Q8;
  const auto sum = [&](C::Weights w) { return (w.r * r + w.g * g + w.b * b + C::Rounding) >> 8; };
  return {sum(C::Y), sum(C::Cb), sum(C::Cr)};
}

// How far two pixels lie apart in luma and in chroma. The squared chroma distance of 16-bit
// samples reaches 3,751,804,928, which only an unsigned 32-bit value holds.
struct Distance {
  int luma;
  uint32_t chroma;
};

constexpr Distance Between(const Ycc& p, const Ycc& q) {
  const auto square = [](int d) {
    const auto magnitude = static_cast<uint32_t>(std::abs(d));
    return magnitude * magnitude;
  };
  return {std::abs(p.y - q.y), square(p.cb - q.cb) + square(p.cr - q.cr)};
}

// For one pixel at a time.
constexpr int Above(int a, int limit) { return a > limit; }
constexpr int Above(uint32_t a, uint32_t limit) { return a > limit; }
constexpr uint32_t Min(uint32_t a, uint32_t b) { return a < b ? a : b; }
constexpr uint32_t Max(uint32_t a, uint32_t b) { return a < b ? b : a; }

// The neighbours of a pixel, in the order left, right, up, down.
template <class D>
using Neighbours = std::array<D, 4>;

// Homogeneous neighbours of the horizontal candidate less those of the vertical one, counted as
// the other way round for the neighbours that are not: as masks, which count -1 each, the result
// has the right sign. Both candidates count against the same two limits, which come from the
// horizontal candidate's row neighbours and the vertical one's column neighbours; a distance equal
// to its limit passes.
template <class Count, class D>
[[gnu::always_inline]] inline Count MapValue(const Neighbours<D>& h, const Neighbours<D>& v) {
  const auto limit = [&](auto part) {
    return Min(Max(part(h[0]), part(h[1])), Max(part(v[2]), part(v[3])));
  };
  const auto lumaEpsilon = limit([](const D& d) { return d.luma; });
  const auto chromaEpsilon = limit([](const D& d) { return d.chroma; });
  Count count(0);
  for (int i = 0; i < 4; ++i) {
    count = count + (Above(v[i].luma, lumaEpsilon) | Above(v[i].chroma, chromaEpsilon));
    count = count - (Above(h[i].luma, lumaEpsilon) | Above(h[i].chroma, chromaEpsilon));
  }
  return count;
}

// The map value of element e of row k: window element e + 2.
template <class T>
int MapValue(const AhdWorkBuffer<T>& work, ptrdiff_t k, ptrdiff_t e) {
  Neighbours<Distance> n[2];
  for (const Candidate c : {AhdCandidateV, AhdCandidateH}) {
    const auto pixel = [&](ptrdiff_t row, ptrdiff_t i) {
      return ToYcc(work.Plane(row, Red, c)[i], work.Green(row, c)[i], work.Plane(row, Blue, c)[i]);
    };
    const Ycc centre = pixel(k, e + 2);
    n[c] = {Between(pixel(k, e + 1), centre), Between(pixel(k, e + 3), centre),
            Between(pixel(k - 1, e + 2), centre), Between(pixel(k + 1, e + 2), centre)};
  }
  return MapValue<int>(n[AhdCandidateH], n[AhdCandidateV]);
}

}  // namespace ovk::ahd
