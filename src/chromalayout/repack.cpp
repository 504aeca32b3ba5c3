// Repacking at one chroma sampling: packed 4:2:2 in its three byte orders and planar 4:2:2, and
// 4:2:0 and 4:1:1 in two and in three planes.

#include "chromalayout/checks.h"
#include "chromalayout/relayout.h"
#include "frame/convert.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace chromalayout;
using enum ChromaOrder;

// Neither packed layout has a luma plane, so Relayout sends whole pixels through the blocks:
// C2::Load parts 64 bytes into 32 luma, 16 Cb and 16 Cr samples, and C2::Store weaves them
// together again in the destination's order. Cb0 Y0 Cr0 Y1 becomes Y0 Cb0 Y1 Cr0. The sampling is
// the same on both sides, so the form applied between the two is Same.
constexpr auto CbYCrToYCbCr = Kernel<PackedCbYCr422, PackedYCbCr422>;
// The third argument goes to Decide, whose answer picks StreamedStores or CachedStores for the
// whole image; a kernel without one passes Never. RelayoutRows issues a single StoreFence after
// its last row if some row was streamed.
constexpr auto YCbCrToCbYCr = Kernel<PackedYCbCr422, PackedCbYCr422, StreamRule::LargeRows>;
constexpr auto YCbCrToYCrCb = Kernel<PackedYCbCr422, PackedYCrCb422, StreamRule::LargeRows>;
// Only the destination has a luma plane, so there is no separate luma copy: one pass stores each
// 64 packed bytes as 32 luma, 16 Cb and 16 Cr bytes. Planes422 keeps the default order CbCr, so
// plane 1 gets Cb whatever the byte order of the source.
constexpr auto SplitCbYCr = Kernel<PackedCbYCr422, Planes422>;
constexpr auto SplitYCbCr = Kernel<PackedYCbCr422, Planes422>;
constexpr auto SplitYCrCb = Kernel<PackedYCrCb422, Planes422>;
// WithLuma::Load gathers a block from the three planes. C2::Store then has to zip Cb with Cr
// before it zips the luma with those pairs: y0 y1 with b0 and r0 gives y0 b0 y1 r0.
constexpr auto PackYCbCr = Kernel<Planes422, PackedYCbCr422>;
constexpr auto PackCbYCr = Kernel<Planes422, PackedCbYCr422>;
constexpr auto PackYCrCb = Kernel<Planes422, PackedYCrCb422, StreamRule::LargeRows>;
// Both sides have a luma plane, so the luma rows are copied first and the blocks carry chroma
// alone. A chroma row serves two image rows: it is converted at even y, and odd y is skipped
// because a chroma-only destination has nothing to store there. An image 4 rows high yields its
// two chroma rows at y = 0 and y = 2.
constexpr auto SplitPairs420 = Kernel<Pairs420, Planes420>;
constexpr auto JoinPairs420 = Kernel<Planes420, Pairs420>;
// Plane 1 of the source is read as Cr and plane 2 as Cb; InOrder swaps them on load, so the pairs
// still come out Cb first.
constexpr auto JoinCrCbPairs420 = Kernel<Planes3<Sampling420, CrCb>, Pairs420>;
// At 4 columns a sample a block has 8 samples of each channel. ChromaPairs::Load therefore reads
// 16 bytes, not 32, and unzips them with themselves, which puts the samples in the low 8 lanes,
// the only ones ChromaSamples stores. Each image row has its own chroma row here, so no row is
// skipped.
constexpr auto SplitPairs411 = Kernel<Pairs411, Planes411>;
constexpr auto JoinPairs411 = Kernel<Planes411, Pairs411, StreamRule::LargeLuma>;

}  // namespace

Status OVK_CALL ovkiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize) {
  // The kernel tests no pointer, step or size itself; the check set named beside it is where an
  // export states its limits on the size.
  return ConvertImage<CbYCrToYCbCr, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize) {
  return ConvertImage<YCbCrToCbYCr, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize) {
  // Takes Drop422AnyHeight, as the planar export to this byte order does, where the other way
  // round between packed orders takes Drop422. The set belongs to the export, so keep it when the
  // kernel changes.
  return ConvertImage<YCbCrToYCrCb, Drop422AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<SplitCbYCr, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Tests its array of steps with the pointers.
Status OVK_CALL ovkiYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], ImageSize roiSize) {
  // Comes before ConvertImage, so a null dstStep is reported ahead of its verdict on the size. If
  // src or dst is null the test is passed over and ConvertImage chooses the status.
  if (src != nullptr && dst != nullptr && dstStep == nullptr) return StatusNullPointer;
  return ConvertImage<SplitYCbCr, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<SplitYCrCb, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<PackYCbCr, Drop422>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  // States its own limits: at least 2 columns and 1 row, in blocks of 2 by 1, since a chroma pair
  // serves two columns of one row. The remainder policy is left at the default of Checks.
  constexpr Checks Warn{.minSize = {2, 1}, .block = {2, 1}};
  return ConvertImage<PackCbYCr, Warn>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<PackYCrCb, Drop422AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                      ImageSize roiSize) {
  return ConvertImage<SplitPairs420, Drop420>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                              {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                      int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<JoinPairs420, Drop420>({src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep},
                                             roiSize);
}

// Writes Cb into plane 1 and Cr into plane 2, as the YCbCr order has them.
Status OVK_CALL ovkiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  const SourceOf<SplitPairs420> in{srcY, srcYStep, srcCbCr, srcCbCrStep};
  const DestinationOf<SplitPairs420> out{dst, dstStep};
  // Runs ahead of the checks in ConvertImage, so its status wins when several arguments are bad. A
  // status other than zero ends the call before the kernel runs; zero goes on with the same two
  // descriptors, and Drop420 then applies as well.
  if (const Status status = CheckSizeBeforePlanes(in.Faults(), out.Faults(), roiSize); status) {
    return status;
  }
  return ConvertImage<SplitPairs420, Drop420>(in, out, roiSize);
}

Status OVK_CALL ovkiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<JoinCrCbPairs420, Drop420>({src, srcStep},
                                                 {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                      ImageSize roiSize) {
  return ConvertImage<SplitPairs411, Drop411AnyHeight>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                      int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<JoinPairs411, Drop411AnyHeight>(
      {src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

}  // namespace ovk
