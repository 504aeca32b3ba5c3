// 4:2:0 to planar 4:2:2 with the new chroma rows interpolated: each lies halfway between two source
// rows, weighted -1, 9, 9, -1 over those and their outer neighbours, the edge rows repeated.

#include "chromalayout/blend.h"
#include "chromalayout/checks.h"
#include "chromalayout/copy.h"
#include "chromalayout/relayout.h"
#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"

namespace ovk {
namespace {

using namespace chromalayout;

// The row halfway between rows b and c: (9 (b + c) - (a + d) + 8) >> 4, clamped to a byte. Exact
// in 16 bits, as the sum lies within -510 and 4590.
U8x16 ChromaUpFilter4Tap(U8x16 a, U8x16 b, U8x16 c, U8x16 d) {
  const Pair<I16x8> outer0 = Widen(a), inner0 = Widen(b), inner1 = Widen(c), outer1 = Widen(d);
  const auto part = [&](int i) {
    return ((inner0[i] + inner1[i]) * I16x8(9) - (outer0[i] + outer1[i]) + I16x8(8)) >> 4;
  };
  return PackSaturated<uint8_t>(Pair<I16x8>{part(0), part(1)});
}

using Chroma422 = ChromaPlanes<Sampling422, ChromaOrder::CbCr>;

template <class Chroma>
void InterpolateRows(const Image<Chroma, const uint8_t>& src, const DstImage<Chroma422>& dst,
                     ImageSize size) {
  using In = SrcRow<Chroma>;
  using Out = DstRow<Chroma422>;
  const auto step = [](In a, In b, In c, In d, Out even, Out odd) {
    const Pixels p = a.Load(), q = b.Load(), r = c.Load(), s = d.Load();
    even.Store(q);
    odd.Store(Pixels{{},
                     ChromaUpFilter4Tap(p.cb, q.cb, r.cb, s.cb),
                     ChromaUpFilter4Tap(p.cr, q.cr, r.cr, s.cr)});
  };
  const int rows = size.height / 2;
  // A 4:2:0 chroma row m is that of image row 2 m.
  const auto at = [&](int m) { return src[2 * std::clamp(m, 0, rows - 1)]; };
  for (int m = 0; m < rows; ++m) {
    ForEachBlock<BlockPixels, OverlappedEnd>({0, size.width}, step, at(m - 1), at(m), at(m + 1),
                                             at(m + 2), dst[2 * m], dst[2 * m + 1]);
  }
}

template <class From>
void Up420Filter(const SrcImage<From>& src, const DstImage<Planes422>& dst, ImageSize size) {
  for (int y = 0; y < size.height; ++y) {
    CopyRowStreaming(RowAt(src.plane(0), y), RowAt(dst.plane(0), y), size.width, false);
  }
  InterpolateRows(chromalayout::detail::ChromaOf(src), chromalayout::detail::ChromaOf(dst), size);
}

constexpr auto Up420FilterP2P3 = Up420Filter<Pairs420>;
// Either order of the source's chroma planes gives Cb in plane 1 and Cr in plane 2.
template <ChromaOrder Order>
constexpr auto Up420FilterP3 = Up420Filter<Planes3<Sampling420, Order>>;

constexpr Checks Filtered = Rounding({2, 8}, {2, 8});

}  // namespace

Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* const dst[3], const int dstStep[3],
                                                       ImageSize roiSize) {
  return ConvertImage<Up420FilterP2P3, Filtered>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                 {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3],
                                                     const int srcStep[3], uint8_t* const dst[3],
                                                     const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<Up420FilterP3<ChromaOrder::CbCr>, Filtered>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3],
                                                     const int srcStep[3], uint8_t* const dst[3],
                                                     const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<Up420FilterP3<ChromaOrder::CrCb>, Filtered>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

}  // namespace ovk
