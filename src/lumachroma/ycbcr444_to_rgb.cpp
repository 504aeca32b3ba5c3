// YCbCr at full resolution to RGB and BGR.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "lumachroma/decode_forms.h"
#include "lumachroma/pixel_layouts.h"

namespace ovk {
namespace {

using namespace lumachroma;

using TruncatedQ16 = DecodeQ16<CoefSet601::InverseQ16, TruncateEach>;
using F13Csc709 = DecodeScaled<CoefSet709Csc::InverseF13, 13>;

// F12 covers the largest multiple of 8 columns and SecondReference601 the rest: a row of 21 pixels
// splits into 16 and 5. A row under 8 pixels is done by the reference form alone.
constexpr auto YCbCrToRgbC3Row = MapRow<YCbCr3, Rgb3, F12, GroupsOf<8>, SecondReference601>;
// With no split given, TruncatedQ16 does every column, so a pixel's result does not depend on its
// position in the row.
constexpr auto YCbCrToRgbAC4Row = MapRow<YCbCr4KeepAlpha, Rgb4KeepAlpha, TruncatedQ16>;
// Body, split and tail are those of the packed YCbCrToRgbC3Row, so packed and planar sources with
// the same samples give the same colours. Change them together, along with the BGR row below.
constexpr auto YCbCrToRgbP3C3Row = MapRow<YCbCrPlanes, Rgb3, F12, GroupsOf<8>, SecondReference601>;
constexpr auto YCbCrToBgrP3C3Row = MapRow<YCbCrPlanes, Bgr3, F12, GroupsOf<8>, SecondReference601>;
// The body is F13 here, not the F12 of the three-channel rows, so the colours of the C4 output are
// not bound to match those of C3.
constexpr auto YCbCrToRgbP3C4Row =
    MapRow<YCbCrPlanes, Rgb4SetAlpha, F13, GroupsOf<8>, SecondReference601>;
// Groups of 4 leave at most 3 columns to Reference601: a row of 7 pixels splits into 4 and 3.
constexpr auto YCbCrToRgbP3Row =
    MapRow<YCbCrPlanes, RgbPlanes, TruncatedF13, GroupsOf<4>, Reference601>;
// F13 runs to the end of the row, while the RGB counterpart switches to SecondReference601 after
// its last full group of 8. The two can therefore differ in up to 7 columns at the right edge.
constexpr auto YCbCrToBgrP3C4Image = EachRow<MapRow<YCbCrPlanes, Bgr4SetAlpha, F13>>;
// The C3 and C4 versions take different forms, SignedF13Csc709 and F13Csc709. Do not fold them
// into one without comparing their output over the whole input range.
constexpr auto YCbCrToBgr709CscP3C3Image = EachRow<MapRow<YCbCrPlanes, Bgr3, SignedF13Csc709>>;
constexpr auto YCbCrToBgr709CscP3C4Image = EachRow<MapRow<YCbCrPlanes, Bgr4SetAlpha, F13Csc709>>;

}  // namespace

Status OVK_CALL ovkiYCbCrToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<YCbCrToRgbC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCrToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return ConvertRows<YCbCrToRgbAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

// One source step serves all three planes, since at full resolution the chroma rows are as long as
// the luma rows.
Status OVK_CALL ovkiYCbCrToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize) {
  return ConvertRows<YCbCrToRgbP3C3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCrToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize) {
  return ConvertRows<YCbCrToBgrP3C3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Unlike the other conversions to packed pixels here, this one passes PlanesAfterSize, so the
// order of its checks is part of its behaviour and should stay when kernels are merged.
Status OVK_CALL ovkiYCbCrToRGB_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertRows<YCbCrToRgbP3C4Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep, alpha},
                                                         roiSize);
}

Status OVK_CALL ovkiYCbCrToBGR_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertImage<YCbCrToBgrP3C4Image>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

Status OVK_CALL ovkiYCbCrToRGB_8u_P3R(const uint8_t* const src[3], int srcStep,
                                      uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertRows<YCbCrToRgbP3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<YCbCrToBgr709CscP3C3Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize,
                                               uint8_t alpha) {
  return ConvertImage<YCbCrToBgr709CscP3C4Image>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

}  // namespace ovk
