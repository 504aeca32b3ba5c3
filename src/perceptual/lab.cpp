// RGB and BGR to CIE L*a*b* and back.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/lab_forms.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;

// The forms take red first, which is the order C3 already has; the alias lets it stand beside Bgr
// as the Colour argument below.
template <class T>
using Rgb = C3<T>;

// Source layout first, then destination. Only the RGB side varies in channel order; Lab is stored
// as L, a, b.
template <template <class> class Colour, class T>
constexpr auto RgbToLabRow = MapRow<Colour<T>, C3<T>, RgbToLab<T, T>>;
template <template <class> class Colour, class T>
constexpr auto LabToRgbRow = MapRow<C3<T>, Colour<T>, LabToRgb<T, T>>;

// 16 pixels a block, to meet 8-bit samples on the other side.
constexpr auto BgrToLab16uRow =
    MapRow<Bgr<uint8_t>, C3Pairs<uint16_t>, PartByPart<RgbToLab<uint8_t, uint16_t>>>;
// This direction truncates: a channel that comes to 254.9 is stored as 254, where 8-bit Lab would
// give 255.
constexpr auto Lab16uToBgrRow =
    MapRow<C3Pairs<uint16_t>, Bgr<uint8_t>, PartByPart<LabToRgb<uint16_t, uint8_t>>>;

}  // namespace

// Float RGB is relative to a white of 1, not 255: (1, 1, 1) gives L near 100 with a and b near 0.
Status OVK_CALL ovkiBGRToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToLabRow<Bgr, float>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToLabRow<Rgb, float>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// L is scaled by 255 / 100 and a and b are offset by 128, so white is stored as (255, 128, 128)
// and black as (0, 128, 128).
Status OVK_CALL ovkiBGRToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToLabRow<Bgr, uint8_t>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToLabRow<Rgb, uint8_t>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// L fills the range up to 65535, but a and b are stored as (a + 128) * 255, so a neutral colour
// has 32640 in both. A reader of this format must use the two different scales.
Status OVK_CALL ovkiBGRToLab_8u16u_C3R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return ConvertRows<BgrToLab16uRow>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The form does not clamp, so Lab colours outside the RGB gamut give samples below 0 or above 1.
// Black does not return to 0 either: L = 0 gives p = 16 / 116, whose cube is about 0.0026.
Status OVK_CALL ovkiLabToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<LabToRgbRow<Bgr, float>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLabToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<LabToRgbRow<Rgb, float>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// That same cube on the 8-bit scale is about 0.67, which rounds up, so Lab (0, 128, 128) decodes
// to (1, 1, 1).
Status OVK_CALL ovkiLabToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<LabToRgbRow<Bgr, uint8_t>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLabToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<LabToRgbRow<Rgb, uint8_t>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Here the 0.67 of black is truncated to 0.
Status OVK_CALL ovkiLabToBGR_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return ConvertRows<Lab16uToBgrRow>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
