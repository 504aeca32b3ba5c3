// Three-plane resampling between 4:2:0, 4:1:1 and 1620. Halving keeps the first sample or row of
// each pair; doubling puts the mean of two neighbours between them and repeats the last sample and
// row. Means are rounded up over the leading columns and down over the rest, as callers have them.
// The rest goes first, so that a rest shorter than a block can end the row in a whole block, whose
// leading columns the rounded-up means then make again.

#include "chromalayout/blend.h"
#include "chromalayout/copy.h"
#include "chromalayout/layouts.h"
#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/layouts.h"
#include "frame/walk.h"

namespace ovk {
namespace {

using namespace chromalayout;

using In = SrcRow<Cells<1>>;
using Out = DstRow<Cells<1>>;
using InPairs = SrcRow<Cells<2>>;
using OutPairs = DstRow<Cells<2>>;

In RowOf(Plane<const uint8_t> plane, int row, int column = 0) {
  return {{RowAt(plane, row) + column}};
}
template <class Row = Out>
Row RowOf(Plane<uint8_t> plane, int row) {
  return {{RowAt(plane, row)}};
}

// The samples of a row of `count` with the means to their right neighbours between them; the last
// sample is doubled. `below`, where given, is the next source row: the odd output row then holds
// the means of the two rows, and the mean of those means between them.
template <int Count>
int SplitOfUpsampling(int count) {
  return (count - 1) / Count * Count;
}

template <class Mean>
void UpsampleColumns(Columns columns, In row, In right, OutPairs even) {
  const auto step = [](In s, In t, OutPairs e) {
    const U8x16 a = Load<U8x16>(s.planes[0]), b = Load<U8x16>(t.planes[0]);
    StoreAll(e.planes[0], Zip(a, Mean{}(a, b)));
  };
  ForEachBlock<16, OverlappedEnd>(columns, step, row, right, even);
}

template <class Mean>
void UpsampleColumns(Columns columns, In row, In right, In below, In belowRight, OutPairs even,
                     OutPairs odd) {
  const auto step = [](In s, In t, In u, In v, OutPairs e, OutPairs o) {
    const Mean mean;
    const U8x16 a = Load<U8x16>(s.planes[0]), b = Load<U8x16>(t.planes[0]);
    const U8x16 c = Load<U8x16>(u.planes[0]), d = Load<U8x16>(v.planes[0]);
    const U8x16 across = mean(a, b);
    StoreAll(e.planes[0], Zip(a, across));
    StoreAll(o.planes[0], Zip(mean(a, c), mean(across, mean(c, d))));
  };
  ForEachBlock<16, OverlappedEnd>(columns, step, row, right, below, belowRight, even, odd);
}

// A row of `width` samples to 2 * width, with or without a row below.
void UpsampleRow(Plane<const uint8_t> src, int row, int width, Plane<uint8_t> dst, int evenRow,
                 const int* belowRow) {
  const int split = SplitOfUpsampling<16>(width), last = width - 1;
  const In s = RowOf(src, row), t = RowOf(src, row, 1);
  const OutPairs e = RowOf<OutPairs>(dst, evenRow);
  uint8_t* even = e.planes[0];
  if (belowRow == nullptr) {
    UpsampleColumns<MeanDown>({split, last, 0}, s, t, e);
    UpsampleColumns<MeanUp>({0, split}, s, t, e);
  } else {
    const In u = RowOf(src, *belowRow), v = RowOf(src, *belowRow, 1);
    const OutPairs o = RowOf<OutPairs>(dst, evenRow + 1);
    UpsampleColumns<MeanDown>({split, last, 0}, s, t, u, v, e, o);
    UpsampleColumns<MeanUp>({0, split}, s, t, u, v, e, o);
    const uint8_t edge = static_cast<uint8_t>(MeanDown::Of(s.planes[0][last], u.planes[0][last]));
    o.planes[0][2 * last] = o.planes[0][2 * last + 1] = edge;
  }
  even[2 * last] = even[2 * last + 1] = s.planes[0][last];
}

// A row of `count` samples doubled, for the last row of the 1620 upsampling.
void DoubleRow(In row, OutPairs out, int count) {
  const auto step = [](In s, OutPairs o) {
    const U8x16 a = Load<U8x16>(s.planes[0]);
    StoreAll(o.planes[0], Zip(a, a));
  };
  ForEachBlock<16, OverlappedEnd>({0, count}, step, row, out);
}

void ChromaPlane1620To420(Plane<const uint8_t> src, Plane<uint8_t> dst, int height, int width) {
  const int columns = width / 4, rows = height / 4;
  for (int r = 0; r < rows - 1; ++r) {
    const int below = r + 1;
    UpsampleRow(src, r, columns, dst, 2 * r, &below);
  }
  UpsampleRow(src, rows - 1, columns, dst, 2 * rows - 2, nullptr);
  DoubleRow(RowOf(src, rows - 1), RowOf<OutPairs>(dst, 2 * rows - 1), columns);
}

void ChromaPlane411To420(Plane<const uint8_t> src, Plane<uint8_t> dst, int height, int width) {
  for (int j = 0; j < height / 2; ++j) UpsampleRow(src, 2 * j, width / 4, dst, j, nullptr);
}

void ChromaPlane420To1620(Plane<const uint8_t> src, Plane<uint8_t> dst, int height, int width) {
  const auto step = [](InPairs s, Out o) {
    const Pair<U8x16> pairs = LoadAll<U8x16, 2>(s.planes[0]);
    Store(o.planes[0], Unzip(pairs[0], pairs[1])[0]);
  };
  for (int j = 0; j < height / 4; ++j) {
    const InPairs row{{RowAt(src, 2 * j)}};
    ForEachBlock<16, OverlappedEnd>({0, width / 4}, step, row, RowOf(dst, j));
  }
}

template <class Mean>
void DownsampleColumns(Columns columns, InPairs row, InPairs below, Out upper, Out lower) {
  const auto step = [](InPairs s, InPairs t, Out u, Out l) {
    const Pair<U8x16> a = LoadAll<U8x16, 2>(s.planes[0]), b = LoadAll<U8x16, 2>(t.planes[0]);
    const U8x16 top = Unzip(a[0], a[1])[0], next = Unzip(b[0], b[1])[0];
    Store(u.planes[0], top);
    Store(l.planes[0], Mean{}(top, next));
  };
  ForEachBlock<16, OverlappedEnd>(columns, step, row, below, upper, lower);
}

void ChromaPlane420To411(Plane<const uint8_t> src, Plane<uint8_t> dst, int height, int width) {
  const int columns = width / 4, rows = height / 2, split = columns / 32 * 32;
  for (int r = 0; r < rows; ++r) {
    const InPairs row{{RowAt(src, r)}};
    // The last row has none below it and is repeated.
    const InPairs below = r + 1 < rows ? InPairs{{RowAt(src, r + 1)}} : row;
    const Out upper = RowOf(dst, 2 * r), lower = RowOf(dst, 2 * r + 1);
    DownsampleColumns<MeanDown>({split, columns, 0}, row, below, upper, lower);
    DownsampleColumns<MeanUp>({0, split}, row, below, upper, lower);
  }
}

using ChromaKernel = void (*)(Plane<const uint8_t>, Plane<uint8_t>, int height, int width);

template <ChromaKernel Chroma>
void Resample(const SrcImage<P3<uint8_t>>& src, const DstImage<P3<uint8_t>>& dst, ImageSize size) {
  CopyPlane8u(src.plane(0).origin, static_cast<int>(src.plane(0).step), dst.plane(0).origin,
              static_cast<int>(dst.plane(0).step), size.width, size.height);
  Chroma(src.plane(1), dst.plane(1), size.height, size.width);
  Chroma(src.plane(2), dst.plane(2), size.height, size.width);
}

constexpr Checks WholeBlocks(ImageSize block) {
  return {.minSize = block, .block = block, .remainder = Remainder::Reject};
}

}  // namespace

Status OVK_CALL ovkiYCbCr1620To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize) {
  return ConvertImage<Resample<ChromaPlane1620To420>, WholeBlocks(Sampling1620)>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize) {
  return ConvertImage<Resample<ChromaPlane411To420>, WholeBlocks({4, 4})>({src, srcStep},
                                                                          {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420To1620_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize) {
  return ConvertImage<Resample<ChromaPlane420To1620>, WholeBlocks(Sampling1620)>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420To411_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize) {
  return ConvertImage<Resample<ChromaPlane420To411>, WholeBlocks({4, 2})>({src, srcStep},
                                                                          {dst, dstStep}, roiSize);
}

}  // namespace ovk
