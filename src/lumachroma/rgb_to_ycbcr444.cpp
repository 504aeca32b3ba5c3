// RGB to YCbCr at full resolution.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"

namespace ovk {
namespace {

using namespace lumachroma;

using Reference = EncodeQ16<CoefSet601::ForwardQ16>;
using RoundedQ14 = EncodeRoundedQ14<CoefSet601::ForwardQ14>;
using Q8Q7 = EncodeQ8Q7<CoefSet601::ForwardQ16>;

constexpr auto RgbToYCbCrC3Row = MapRow<Rgb3, YCbCr3, RoundedQ14, GroupsOf<16>, Reference>;
constexpr auto RgbToYCbCrAC4Row = MapRow<Rgb4KeepAlpha, YCbCr4KeepAlpha, Reference>;
constexpr auto RgbToYCbCrC3P3Row = MapRow<Rgb3, YCbCrPlanes, Q8Q7, GroupsOf<8>, Reference>;
constexpr auto RgbToYCbCrAC4P3Row = MapRow<Rgb4, YCbCrPlanes, Q8Q7, GroupsOf<8>, Reference>;
constexpr auto RgbToYCbCrP3Row = MapRow<RgbPlanes, YCbCrPlanes, Q8Q7, GroupsOf<8>, Reference>;

}  // namespace

Status OVK_CALL ovkiRGBToYCbCr_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToYCbCrC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return ConvertRows<RgbToYCbCrAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                        int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCbCrC3P3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCbCrAC4P3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr_8u_P3R(const uint8_t* const src[3], int srcStep,
                                      uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCbCrP3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
