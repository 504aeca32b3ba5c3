// How an AHD call divides its region: an interior that the pipeline reads directly, and up to four
// strips along it that read through the mirror at the image's edges.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ahdpipeline/sites.h"
#include "ovkcc/types.h"

namespace ovk::ahd {

// A rectangle in image coordinates, in integers wide enough for any region that a caller gives.
struct Span {
  int64_t x, y, width, height;

  bool IsEmpty() const { return width < 1 || height < 1; }
  ImageRect AsRect() const {
    const auto narrow = [](int64_t v) { return static_cast<int32_t>(v); };
    return {narrow(x), narrow(y), narrow(width), narrow(height)};
  }
  bool operator==(const Span&) const = default;
};

// The interior keeps 5 samples from every edge: 3 of window and 2 of green interpolation.
constexpr int64_t InteriorMargin = 5;

constexpr Phase PhaseAt(BayerGrid grid, int64_t x, int64_t y) {
  constexpr Phase AtOrigin[] = {Bggr, Rggb, Gbrg, Grbg};
  Phase p = AtOrigin[grid];
  if (x & 1) p = PhaseRight(p);
  if (y & 1) p = PhaseBelow(p);
  return p;
}

// A region that starts left of or above the image moves to its edge and keeps its width and
// height as far as the image reaches; callers rely on it.
constexpr Span ClipToImage(ImageRect roi, ImageSize size) {
  const int64_t x = std::max(roi.x, 0), y = std::max(roi.y, 0);
  return {x, y, std::min<int64_t>(roi.width, size.width - x),
          std::min<int64_t>(roi.height, size.height - y)};
}

// The interior starts on a red site of a red row and has an even width and height. When it is
// empty, its origin still lies within the region, so that the strips around it cover the region.
constexpr Span InteriorOf(Span region, ImageSize size, BayerGrid grid) {
  int64_t x = std::max(region.x, InteriorMargin), y = std::max(region.y, InteriorMargin);
  int64_t width = std::min(region.x + region.width, size.width - InteriorMargin) - x;
  int64_t height = std::min(region.y + region.height, size.height - InteriorMargin) - y;
  Phase p = PhaseAt(grid, x, y);
  if (p == Bggr || p == Grbg) ++x, --width, p = PhaseRight(p);
  width &= ~int64_t{1};
  if (p == Gbrg) ++y, --height;
  height &= ~int64_t{1};
  return {std::min(x, region.x + region.width), std::min(y, region.y + region.height),
          std::max<int64_t>(width, 0), std::max<int64_t>(height, 0)};
}

// Top, bottom, left and right of the interior. With it they cover the region once.
constexpr std::array<Span, 4> StripsAround(Span region, Span interior) {
  const int64_t right = region.x + region.width, bottom = region.y + region.height;
  const int64_t interiorRight = interior.x + interior.width;
  const int64_t interiorBottom = interior.y + interior.height;
  return {Span{region.x, region.y, region.width, interior.y - region.y},
          Span{region.x, interiorBottom, region.width, bottom - interiorBottom},
          Span{region.x, interior.y, interior.x - region.x, interior.height},
          Span{interiorRight, interior.y, right - interiorRight, interior.height}};
}

}  // namespace ovk::ahd
