// The interpolating conversion on the image's two outermost rows and columns: bilinear over the
// 3 x 3 neighbourhood, with a neighbour outside the image taken from its mirror image inside.
#pragma once

#include <algorithm>

#include "ahdpipeline/fetch.h"
#include "demosaic/bayer.h"

namespace ovk::cfa {

// The whole source image, as every pass of the border reads it.
template <class T>
struct BorderSource {
  Source<T> samples;
  ptrdiff_t lastColumn, lastRow;
  BayerGrid grid;
};

// A line of the image, row or column, and the lines on either side that a pixel on it reads.
struct Lines {
  ptrdiff_t before, at, after;
};

// Where a line of the border lies, and so where it finds the lines on either side: the image's
// first and last lines have one neighbour, which stands for the line beyond the edge as well, as
// its mirror image.
enum class Edge { First, Near, Last };

template <Edge E>
constexpr Lines Beside(ptrdiff_t line) {
  if constexpr (E == Edge::First) {
    return {line + 1, line, line + 1};
  } else if constexpr (E == Edge::Last) {
    return {line - 1, line, line - 1};
  } else {
    return {line - 1, line, line + 1};
  }
}

// The columns around column i of a row, which reach past its first and last column.
constexpr Lines Mirrored(ptrdiff_t i, ptrdiff_t last) {
  return {ahd::MirrorIndex(i - 1, last), i, ahd::MirrorIndex(i + 1, last)};
}

// The pixel where `rows.at` and `columns.at` cross, into output pixel `column` of `out`.
template <class T>
void Pixel(const BorderSource<T>& s, Lines rows, Lines columns, ahd::Samples<T> out,
           ptrdiff_t column) {
  const auto at = [&](ptrdiff_t r, ptrdiff_t c) -> int { return s.samples.Row(r)[c]; };
  const ptrdiff_t r = rows.at, c = columns.at;
  const bool redRow = SiteAt(s.grid, r, c) == Site::Red || SiteAt(s.grid, r, c + 1) == Site::Red;
  const int up = at(rows.before, c), down = at(rows.after, c);
  const int left = at(r, columns.before), right = at(r, columns.after);
  if (SiteAt(s.grid, r, c) == Site::Green) {
    StorePixel(out, column, redRow, Average(left, right), at(r, c), Average(up, down));
  } else {
    const int diagonals = Average(at(rows.before, columns.before), at(rows.before, columns.after),
                                  at(rows.after, columns.before), at(rows.after, columns.after));
    StorePixel(out, column, redRow, at(r, c), Average(up, down, left, right), diagonals);
  }
}

enum class Axis { Row, Column };

// One pass of the border: image row `line` across the region, left to right, or image column
// `line` down the region's rows that lie 2 or more inside the image, which no row pass makes.
template <class T, Axis A, Edge E>
void CfaBorderPass(const BorderSource<T>& s, ptrdiff_t line, Region region, Destination<T> dst) {
  if constexpr (A == Axis::Row) {
    const ahd::Samples<T> out = dst.Row(line - region.y);
    for (ptrdiff_t c = region.x; c < region.x + region.width; ++c) {
      Pixel(s, Beside<E>(line), Mirrored(c, s.lastColumn), out, c - region.x);
    }
  } else {
    const ptrdiff_t end = std::min(region.y + region.height, s.lastRow - 1);
    for (ptrdiff_t r = std::max<ptrdiff_t>(region.y, 2); r < end; ++r) {
      Pixel(s, Beside<Edge::Near>(r), Beside<E>(line), dst.Row(r - region.y), line - region.x);
    }
  }
}

// The passes of rows 1 and H - 2, of row H - 1, of columns 1 and W - 2 and of column W - 1.
constexpr auto CfaNearRow8u = CfaBorderPass<uint8_t, Axis::Row, Edge::Near>;
constexpr auto CfaNearRow16u = CfaBorderPass<uint16_t, Axis::Row, Edge::Near>;
constexpr auto CfaLastRow8u = CfaBorderPass<uint8_t, Axis::Row, Edge::Last>;
constexpr auto CfaLastRow16u = CfaBorderPass<uint16_t, Axis::Row, Edge::Last>;
constexpr auto CfaNearColumn8u = CfaBorderPass<uint8_t, Axis::Column, Edge::Near>;
constexpr auto CfaNearColumn16u = CfaBorderPass<uint16_t, Axis::Column, Edge::Near>;
constexpr auto CfaLastColumn8u = CfaBorderPass<uint8_t, Axis::Column, Edge::Last>;
constexpr auto CfaLastColumn16u = CfaBorderPass<uint16_t, Axis::Column, Edge::Last>;

// Writes the pixels of `region` (not empty, with its origin in the image) that lie on the image's
// two outermost rows or columns: row 0 and column 0 itself, the other lines by the passes, in this
// order. Near lines exist only in images of 3 lines or more; of 3, the middle one is made twice.
template <class T, auto NearRow, auto LastRow, auto NearColumn, auto LastColumn>
void CfaBorder(Source<T> src, ImageSize size, Region region, BayerGrid grid, Destination<T> dst) {
  const BorderSource<T> s{src, size.width - 1, size.height - 1, grid};
  const auto row = [&](ptrdiff_t r) { return region.y <= r && r < region.y + region.height; };
  const auto column = [&](ptrdiff_t c) { return region.x <= c && c < region.x + region.width; };
  const bool nearRows = size.height >= 3, nearColumns = size.width >= 3;
  if (row(0)) CfaBorderPass<T, Axis::Row, Edge::First>(s, 0, region, dst);
  if (nearRows && row(1)) NearRow(s, 1, region, dst);
  if (column(0)) CfaBorderPass<T, Axis::Column, Edge::First>(s, 0, region, dst);
  if (nearColumns && column(1)) NearColumn(s, 1, region, dst);
  if (nearColumns && column(s.lastColumn - 1)) NearColumn(s, s.lastColumn - 1, region, dst);
  if (column(s.lastColumn)) LastColumn(s, s.lastColumn, region, dst);
  if (nearRows && row(s.lastRow - 1)) NearRow(s, s.lastRow - 1, region, dst);
  if (row(s.lastRow)) LastRow(s, s.lastRow, region, dst);
}

constexpr auto CfaBorder8u =
    CfaBorder<uint8_t, CfaNearRow8u, CfaLastRow8u, CfaNearColumn8u, CfaLastColumn8u>;
constexpr auto CfaBorder16u =
    CfaBorder<uint16_t, CfaNearRow16u, CfaLastRow16u, CfaNearColumn16u, CfaLastColumn16u>;

}  // namespace ovk::cfa
