// The region that a demosaicing call works on, in the terms of both conversions.
#pragma once

#include <algorithm>
#include <cstdint>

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

// A region that starts left of or above the image moves to its edge and keeps its width and
// height as far as the image reaches; callers rely on it.
constexpr Span ClipToImage(ImageRect roi, ImageSize size) {
  const int64_t x = std::max(roi.x, 0), y = std::max(roi.y, 0);
  return {x, y, std::min<int64_t>(roi.width, size.width - x),
          std::min<int64_t>(roi.height, size.height - y)};
}

// The part of `region` that lies at least `margin` samples inside the image. Where there is none,
// its width or height is 0 or below.
constexpr Span InsideMargin(Span region, ImageSize size, int64_t margin) {
  const int64_t x = std::max(region.x, margin), y = std::max(region.y, margin);
  return {x, y, std::min(region.x + region.width, size.width - margin) - x,
          std::min(region.y + region.height, size.height - margin) - y};
}

// The kernel of the sample type T, from its 8-bit and 16-bit forms.
template <class T, auto For8u, auto For16u>
constexpr auto BySample() {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2);
  if constexpr (sizeof(T) == 1) {
    return For8u;
  } else {
    return For16u;
  }
}

}  // namespace ovk::ahd
