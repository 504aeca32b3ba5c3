// How an AHD call divides its region: an interior that the pipeline reads directly, and up to four
// strips along it that read through the mirror at the image's edges.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ahdpipeline/sites.h"
#include "demosaic/region.h"

namespace ovk::ahd {

// The interior keeps 5 samples from every edge: 3 of window and 2 of green interpolation.
constexpr int64_t AhdInteriorMargin = 5;

constexpr AhdPhase PhaseAt(BayerGrid grid, int64_t x, int64_t y) {
  constexpr AhdPhase AtOrigin[] = {Bggr, Rggb, Gbrg, Grbg};
  AhdPhase p = AtOrigin[grid];
  if (x & 1) p = PhaseRight(p);
  if (y & 1) p = PhaseBelow(p);
  return p;
}

// The interior starts on a red site of a red row and has an even width and height. When it is
// empty, its origin still lies within the region, so that the strips around it cover the region.
constexpr Span AhdInteriorRect(Span region, ImageSize size, BayerGrid grid) {
  auto [x, y, width, height] = InsideMargin(region, size, AhdInteriorMargin);
  AhdPhase p = PhaseAt(grid, x, y);
  if (p == Bggr || p == Grbg) ++x, --width, p = PhaseRight(p);
  width &= ~int64_t{1};
  if (p == Gbrg) ++y, --height;
  height &= ~int64_t{1};
  return {std::min(x, region.x + region.width), std::min(y, region.y + region.height),
          std::max<int64_t>(width, 0), std::max<int64_t>(height, 0)};
}

// The strips above, below, left and right of the interior. With it they cover the region once.
constexpr Span AhdStripTop(Span region, Span interior) {
  return {region.x, region.y, region.width, interior.y - region.y};
}
constexpr Span AhdStripBottom(Span region, Span interior) {
  const int64_t below = interior.y + interior.height;
  return {region.x, below, region.width, region.y + region.height - below};
}
constexpr Span AhdStripLeft(Span region, Span interior) {
  return {region.x, interior.y, interior.x - region.x, interior.height};
}
constexpr Span AhdStripRight(Span region, Span interior) {
  const int64_t right = interior.x + interior.width;
  return {right, interior.y, region.x + region.width - right, interior.height};
}

// In the order in which they are demosaiced.
constexpr std::array<Span, 4> StripsAround(Span region, Span interior) {
  return {AhdStripTop(region, interior), AhdStripBottom(region, interior),
          AhdStripLeft(region, interior), AhdStripRight(region, interior)};
}

}  // namespace ovk::ahd
