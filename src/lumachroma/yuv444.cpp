// RGB to analogue YUV and back, at full resolution.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/yuv_decode_forms.h"
#include "lumachroma/yuv_forms.h"

namespace ovk {
namespace {

using namespace lumachroma;

using Yuv3 = C3<uint8_t>;
using Yuv4KeepAlpha = AC4Untouched<uint8_t>;
using YuvPlanes = P3<uint8_t>;

// The fourth byte of each pixel goes to the fourth plane.
template <class Form>
struct PassingAlpha {
  // Lets a three-channel form serve four-channel pixels. The form sees the first three vectors
  // only, so the fourth cannot affect Y, U or V, and it comes out unchanged and in the same pixel
  // order.
  Quad<U8x16> operator()(const Quad<U8x16>& pixels) const {
    const auto [y, u, v] = Form{}({pixels[0], pixels[1], pixels[2]});
    return {y, u, v, pixels[3]};
  }
};

// Of 24 pixels, YuvScaled does the first 16 and YuvTruncated the last 8. The row to planes below
// has the same two forms but groups of 8, so there YuvScaled does all 24, and the outputs may
// differ from column 16 on.
constexpr auto RgbToYuvC3Row = MapRow<Rgb3, Yuv3, YuvScaled, GroupsOf<16>, YuvTruncated>;
// One rounding form for the whole row, so the result does not depend on the column. Both layouts
// leave the fourth byte alone: alpha is neither converted nor written.
constexpr auto RgbToYuvAC4Row = MapRow<Rgb4KeepAlpha, Yuv4KeepAlpha, YuvRounded>;
constexpr auto RgbToYuvC3P3Row = MapRow<Rgb3, YuvPlanes, YuvScaled, GroupsOf<8>, YuvTruncated>;
// Planar input ends its rows with YuvDirectQ15 instead of YuvTruncated, so equal pixels near the
// right edge need not match those from packed RGB.
constexpr auto RgbToYuvP3Row = MapRow<RgbPlanes, YuvPlanes, YuvScaled, GroupsOf<16>, YuvDirectQ15>;
// The source layout is C4, not the one that skips alpha, because the fourth byte has to be loaded
// to reach its plane. Body and tail both need the PassingAlpha wrapper, as each is handed four
// vectors and must return four.
constexpr auto RgbToYuvAC4P4Image =
    EachRow<MapRow<C4<uint8_t>, P4<uint8_t>, PassingAlpha<YuvHalfStep>, GroupsOf<8>,
                   PassingAlpha<YuvRounded>>>;

// The tail, YuvToRgbRoundedRedBlue, is the form the AC4 row uses throughout. Rows under 8 pixels
// therefore get the same colours from both, while longer ones can differ in the columns done by
// YuvToRgbScaledQ13.
constexpr auto YuvToRgbC3Row =
    MapRow<Yuv3, Rgb3, YuvToRgbScaledQ13, GroupsOf<8>, YuvToRgbRoundedRedBlue>;
constexpr auto YuvToRgbAC4Row = MapRow<Yuv4KeepAlpha, Rgb4KeepAlpha, YuvToRgbRoundedRedBlue>;
constexpr auto YuvToRgbC3C4Image =
    EachRow<MapRow<Yuv3, Rgb4SetAlpha, YuvToRgbScaledQ12, GroupsOf<8>, YuvToRgbRounded>>;
// Shares YuvToRgbLess with the planar output below: a row of 15 pixels uses it for every column in
// both, but from 16 on the full groups here go through the scaled form.
constexpr auto YuvToRgbP3C3Row =
    MapRow<YuvPlanes, Rgb3, YuvToRgbScaledQ1<CoefSetYuv::InverseF13>, GroupsOf<16>, YuvToRgbLess>;
constexpr auto YuvToRgbP3Row = MapRow<YuvPlanes, RgbPlanes, YuvToRgbLess>;

}  // namespace

Status OVK_CALL ovkiRGBToYUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToYuvC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToYuvAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYuvC3P3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYuvP3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Needs four destination planes of equal step, the fourth receiving the source's alpha bytes.
Status OVK_CALL ovkiRGBToYUV_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize) {
  return ConvertImage<RgbToYuvAC4P4Image, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<YuvToRgbC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<YuvToRgbAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The source has three channels, so alpha comes from the caller, one value for the whole image.
Status OVK_CALL ovkiYUVToRGB_8u_C3C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint8_t alpha) {
  return ConvertImage<YuvToRgbC3C4Image>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

Status OVK_CALL ovkiYUVToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<YuvToRgbP3C3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Each side has a single step for its three planes, so planes with different row lengths cannot be
// passed.
Status OVK_CALL ovkiYUVToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return ConvertRows<YuvToRgbP3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
