// Interlaced frames between 4:2:2 and 4:2:0. Chroma is filtered vertically within each field, the
// even rows and the odd rows, and the two fields never mix.

#include "chromalayout/blend.h"
#include "chromalayout/copy.h"
#include "chromalayout/layouts.h"
#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"

namespace ovk {
namespace {

using namespace chromalayout;

// One output chroma row as the weighted sum of two source chroma rows of its field.
struct Tap {
  int upper;
  int lower;
  int weight;  // of the upper row
};

// 4:2:2 to 4:2:0: of every four rows, the even output row is 3/4 of row 0 and 1/4 of row 2, and the
// odd one 1/4 of row 1 and 3/4 of row 3.
constexpr int DownTotal = 4;

constexpr Tap DownTap(int row) {
  const int group = row / 2 * 4;
  return row % 2 == 0 ? Tap{group, group + 2, 3} : Tap{group + 1, group + 3, 1};
}

// 4:2:0 to 4:2:2, over `rows` output rows: the first two and the last two are copies, and each
// group of four between them blends rows of its field at phases of 3/8, 1/8, 7/8 and 5/8.
constexpr int UpTotal = 8;

constexpr Tap UpTap(int row, int rows) {
  if (row < 2) return {row, row, UpTotal};
  if (row >= rows - 2) return {row - rows / 2, row - rows / 2, UpTotal};
  const int first = (row - 2) / 4 * 2, phase = (row - 2) % 4;
  constexpr int UpperWeights[] = {5, 7, 1, 3};
  return {first + phase % 2, first + phase % 2 + 2, UpperWeights[phase]};
}

template <int Total>
void BlendRows(const uint8_t* upper, const uint8_t* lower, uint8_t* out, int count, Tap tap) {
  const Weights<Total> weights(tap.weight);
  const auto step = [weights](SrcRow<Cells<1>> a, SrcRow<Cells<1>> b, DstRow<Cells<1>> c) {
    Store(c.planes[0], weights(Load<U8x16>(a.planes[0]), Load<U8x16>(b.planes[0])));
  };
  ForEachBlock<16, OverlappedEnd>({0, count}, step, SrcRow<Cells<1>>{{upper}},
                                  SrcRow<Cells<1>>{{lower}}, DstRow<Cells<1>>{{out}});
}

template <int Total, auto TapOf>
void BlendPlane(Plane<const uint8_t> src, Plane<uint8_t> dst, int count, int rows) {
  for (int row = 0; row < rows; ++row) {
    const Tap tap = TapOf(row, rows);
    BlendRows<Total>(RowAt(src, tap.upper), RowAt(src, tap.lower), RowAt(dst, row), count, tap);
  }
}

constexpr Tap DownTapOf(int row, int /*rows*/) { return DownTap(row); }

void FieldChromaDownP3(const SrcImage<Planes422>& src, const DstImage<Planes420>& dst,
                       ImageSize size) {
  CopyPlane8u(src.plane(0).origin, static_cast<int>(src.plane(0).step), dst.plane(0).origin,
              static_cast<int>(dst.plane(0).step), size.width, size.height);
  for (const int i : {1, 2}) {
    BlendPlane<DownTotal, DownTapOf>(src.plane(i), dst.plane(i), size.width / 2, size.height / 2);
  }
}

void FieldChromaUpP3(const SrcImage<Planes420>& src, const DstImage<Planes422>& dst,
                     ImageSize size) {
  const auto copy = [&](int i, int from, int to, int width, int rows) {
    CopyPlane8u(RowAt(src.plane(i), from), static_cast<int>(src.plane(i).step),
                RowAt(dst.plane(i), to), static_cast<int>(dst.plane(i).step), width, rows);
  };
  copy(0, 0, 0, size.width, size.height);
  for (const int i : {1, 2}) {
    const int width = size.width / 2, rows = size.height, last = rows - 2;
    copy(i, 0, 0, width, 2);
    for (int row = 2; row < last; ++row) {
      const Tap tap = UpTap(row, rows);
      BlendRows<UpTotal>(RowAt(src.plane(i), tap.upper), RowAt(src.plane(i), tap.lower),
                         RowAt(dst.plane(i), row), width, tap);
    }
    copy(i, rows / 2 - 2, last, width, 2);
  }
}

// The packed forms take their luma with the chroma, a block of 32 pixels at a time.

void FieldChromaDownC2P3(const SrcImage<PackedCbYCr422>& src, const DstImage<Planes420>& dst,
                         ImageSize size) {
  const Weights<DownTotal> even(3), odd(1);
  const auto luma = dst.Pick<LumaPlane, 0>();
  const auto chroma = dst.Pick<ChromaPlanes<Sampling420, ChromaOrder::CbCr>, 1, 2>();
  using In = SrcRow<PackedCbYCr422>;
  using Luma = DstRow<LumaPlane>;
  using Chroma = DstRow<ChromaPlanes<Sampling420, ChromaOrder::CbCr>>;
  const auto step = [even, odd](In r0, In r1, In r2, In r3, Luma y0, Luma y1, Luma y2, Luma y3,
                                Chroma upper, Chroma lower) {
    const Pixels p0 = r0.Load(), p1 = r1.Load(), p2 = r2.Load(), p3 = r3.Load();
    y0.Store(p0), y1.Store(p1), y2.Store(p2), y3.Store(p3);
    upper.Store(Pixels{{}, even(p0.cb, p2.cb), even(p0.cr, p2.cr)});
    lower.Store(Pixels{{}, odd(p1.cb, p3.cb), odd(p1.cr, p3.cr)});
  };
  for (int y = 0; y < size.height; y += 4) {
    ForEachBlock<BlockPixels, OverlappedEnd>({0, size.width}, step, src[y], src[y + 1], src[y + 2],
                                             src[y + 3], luma[y], luma[y + 1], luma[y + 2],
                                             luma[y + 3], chroma[y], chroma[y + 2]);
  }
}

void FieldChromaUpP3C2(const SrcImage<Planes420>& src, const DstImage<PackedCbYCr422>& dst,
                       ImageSize size) {
  using Chroma = ChromaPlanes<Sampling420, ChromaOrder::CbCr>;
  const auto luma = src.Pick<LumaPlane, 0>();
  const auto chroma = src.Pick<Chroma, 1, 2>();
  for (int y = 0; y < size.height; ++y) {
    const Tap tap = UpTap(y, size.height);
    const Weights<UpTotal> weights(tap.weight);
    const auto step = [weights](SrcRow<LumaPlane> in, SrcRow<Chroma> a, SrcRow<Chroma> b,
                                DstRow<PackedCbYCr422> out) {
      const Pixels p = a.Load(), q = b.Load();
      out.Store(Pixels{in.Load().luma, weights(p.cb, q.cb), weights(p.cr, q.cr)});
    };
    // Chroma row m of a 4:2:0 plane is the one of image row 2m.
    ForEachBlock<BlockPixels, OverlappedEnd>({0, size.width}, step, luma[y], chroma[2 * tap.upper],
                                             chroma[2 * tap.lower], dst[y]);
  }
}

constexpr Checks Fields{.minSize = {2, 4}, .block = {2, 4}};

}  // namespace

Status OVK_CALL ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* src, int srcStep,
                                                          uint8_t* const dst[3],
                                                          const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<FieldChromaDownC2P3, Fields>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* const dst[3],
                                                   const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<FieldChromaDownP3, Fields>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* const dst[3],
                                                   const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<FieldChromaUpP3, Fields>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const src[3],
                                                          const int srcStep[3], uint8_t* dst,
                                                          int dstStep, ImageSize roiSize) {
  return ConvertImage<FieldChromaUpP3C2, Fields>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
