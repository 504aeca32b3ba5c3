// RGB to YCbCr at full resolution.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"

namespace ovk {
namespace {

using namespace lumachroma;

// Each product of a 128-fold sample is rounded to 1/64 by itself, that of a negative weight from
// its magnitude, and the sum is all but truncated, so about half of all colours come out one below
// the reference.
constexpr Finishes RoundedQ6{OffsetPlus(LumaOffset, 6, 32), 6, 7, OffsetPlus(ChromaOffset, 6, 32),
                             6};
// Each product is floored, to 1/256 for luma and 1/128 for chroma, and the sum is rounded. Fewer
// than 1 % of all colours come out one below the reference.
constexpr Finishes FlooredQ8Q7{OffsetPlus(LumaOffset, 8, 2), 8, 7, OffsetPlus(ChromaOffset, 7, 2),
                               7};

using Reference = EncodeQ16<CoefSet601::ForwardQ16>;
using RoundedQ14 =
    Encode444<EncodeScaled<CoefSet601::ForwardQ14, Products::RoundedMagnitudes, RoundedQ6>>;
using Q8Q7 = Encode444<EncodeScaled<CoefSet601::ForwardQ16, Products::Floored, FlooredQ8Q7>>;

constexpr auto RgbToYCbCrC3Row = MapRow<Rgb3, YCbCr3, RoundedQ14, GroupsOf<16>, Reference>;
// Aligned and unaligned destination rows get the same bytes, so one kernel serves both.
[[maybe_unused]] constexpr auto RgbToYCbCrC3RowAligned = RgbToYCbCrC3Row;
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
