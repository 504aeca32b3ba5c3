// The interpolating conversion on the image's two outermost rows and columns: bilinear over the
// 3 x 3 neighbourhood, with a neighbour outside the image taken from its mirror image inside.
#pragma once

#include <algorithm>

#include "demosaic/bayer.h"

namespace ovk::cfa {

template <class T>
class BorderPass {
 public:
  BorderPass(Source<T> src, ImageSize size, BayerGrid grid)
      : src_(src), lastColumn_(size.width - 1), lastRow_(size.height - 1), grid_(grid) {}

  // Writes the pixels of `region` that lie on the two outermost rows or columns.
  void Run(Region region, Destination<T> dst) const {
    const ptrdiff_t end = region.x + region.width;
    for (ptrdiff_t r = region.y; r < region.y + region.height; ++r) {
      const ahd::Samples<T> out = dst.Row(r - region.y);
      const bool edgeRow = r < 2 || r > lastRow_ - 2;
      const ptrdiff_t leftEnd = edgeRow ? end : std::min<ptrdiff_t>(end, 2);
      const ptrdiff_t rightStart = edgeRow ? end : std::max(lastColumn_ - 1, leftEnd);
      for (ptrdiff_t c = region.x; c < leftEnd; ++c) Pixel(r, c, out, c - region.x);
      for (ptrdiff_t c = std::max(rightStart, region.x); c < end; ++c) {
        Pixel(r, c, out, c - region.x);
      }
    }
  }

 private:
  static ptrdiff_t Mirror(ptrdiff_t i, ptrdiff_t last) {
    return i < 0 ? -i : i > last ? 2 * last - i : i;
  }

  int At(ptrdiff_t r, ptrdiff_t c) const {
    return src_.Row(Mirror(r, lastRow_))[Mirror(c, lastColumn_)];
  }

  void Pixel(ptrdiff_t r, ptrdiff_t c, ahd::Samples<T> out, ptrdiff_t column) const {
    const bool redRow = SiteAt(grid_, r, c) == Site::Red || SiteAt(grid_, r, c + 1) == Site::Red;
    const int up = At(r - 1, c), down = At(r + 1, c), left = At(r, c - 1), right = At(r, c + 1);
    if (SiteAt(grid_, r, c) == Site::Green) {
      StorePixel(out, column, redRow, Average(left, right), At(r, c), Average(up, down));
    } else {
      const int diagonals =
          Average(At(r - 1, c - 1), At(r - 1, c + 1), At(r + 1, c - 1), At(r + 1, c + 1));
      StorePixel(out, column, redRow, At(r, c), Average(up, down, left, right), diagonals);
    }
  }

  Source<T> src_;
  ptrdiff_t lastColumn_, lastRow_;
  BayerGrid grid_;
};

}  // namespace ovk::cfa
