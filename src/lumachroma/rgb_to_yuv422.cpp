// RGB to analogue YUV 4:2:2, packed and planar.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/subsampled_rows.h"
#include "lumachroma/yuv_pair_forms.h"

namespace ovk {
namespace {

using namespace lumachroma;

// The odd last pixel of a planar row; its colour differences are biased by almost a half in U
// and by a half in V, or by nothing.
using LoneRounded = YuvLoneQ15<(1 << 14) - 1, (1 << 15) - 1>;
using LoneTruncated = YuvLoneQ15<0, 0>;

constexpr auto RgbToYuv422C3C2Row =
    EncodeRow422<Rgb3, Yuv422, YuvPairsSplitProducts<1>, GroupsOf<16>, YuvPairsRounded, YuvRounded>;
constexpr auto RgbToYuv422C3P3Row = EncodeRow422<Rgb3, Planes422, YuvPairsSplitProducts<0>,
                                                 GroupsOf<16>, YuvPairsTruncated, LoneRounded>;
// Where the source and all planes are aligned, the groups round each product and the pairs after
// them take the split products: results depend on the alignment, as callers have them today.
constexpr auto RgbToYuv422C3P3RowAligned =
    EncodeRow422<Rgb3, Planes422, YuvPairsRoundedProducts, GroupsOf<16>, YuvPairsSplitProducts<0>,
                 LoneRounded>;
constexpr auto RgbToYuv422P3Row = EncodeRow422<RgbPlanes, Planes422, YuvPairsTenBit, GroupsOf<16>,
                                               YuvPairsTruncated, LoneTruncated>;

template <auto Kernel, auto AlignedKernel, class From>
void RowByRow(const SrcImage<From>& src, const DstImage<Planes422>& dst, ImageSize size) {
  if (src.IsAligned() && dst.IsAligned()) {
    EachRow<AlignedKernel>(src, dst, size);
  } else {
    EachRow<Kernel>(src, dst, size);
  }
}

constexpr auto RgbToYuv422C3P3Image = RowByRow<RgbToYuv422C3P3Row, RgbToYuv422C3P3RowAligned, Rgb3>;
constexpr auto RgbToYuv422C3P3Whole = WholeImage422<RgbToYuv422C3P3Row, RgbToYuv422C3P3Image>;
constexpr auto RgbToYuv422P3Whole = WholeImage422<RgbToYuv422P3Row, EachRow<RgbToYuv422P3Row>>;

}  // namespace

Status OVK_CALL ovkiRGBToYUV422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize) {
  return ConvertRows<RgbToYuv422C3C2Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<RgbToYuv422C3P3Image, PlanesAfterSize>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToYUV422_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], int width,
                                        int height) {
  return ConvertImage<RgbToYuv422C3P3Whole, PlanesAfterSize>(
      {src, 3 * int64_t{width}}, {dst, WholePlaneSteps<Sampling422>(width)}, {width, height});
}

Status OVK_CALL ovkiRGBToYUV422_8u_P3R(const uint8_t* const src[3], int srcStep,
                                       uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  return ConvertRows<RgbToYuv422P3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV422_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height) {
  return ConvertImage<RgbToYuv422P3Whole, PlanesAfterSize>(
      {src, int64_t{width}}, {dst, WholePlaneSteps<Sampling422>(width)}, {width, height});
}

}  // namespace ovk
