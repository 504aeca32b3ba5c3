// RGB to and from HSV.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/hsv_model.h"
#include "perceptual/model_rows.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using hsv::Ties;

// Each row routine serves the C3 and AC4 layouts. In an 8-bit row, the first 4 * floor(width / 4)
// pixels resolve ties between the largest channels in pairs, and the others with blue first.
// Callers have always had it so.
template <template <class> class Layout>
constexpr auto RgbToHsv8uRow =
    ModelRow<Layout<uint8_t>, Layout<uint8_t>, hsv::Forward8u<Ties::Paired>, GroupsOf<4>,
             hsv::Forward8u<Ties::BlueFirst>>;
// One form serves the whole 16-bit row, so a pixel's result does not depend on its column. RGB
// (65535, 32768, 0) gives hue 0.50001 sixths, stored as 5461, with S = V = 65535.
template <template <class> class Layout>
constexpr auto RgbToHsv16uRow = ModelRow<Layout<uint16_t>, Layout<uint16_t>, hsv::Forward16u>;
// The template argument must be the sample type's maximum: it picks the scales of H and S, while V
// passes unscaled. HSV (85, 255, 200) has h = 2, so p = 0 and the result is (0, 200, 0).
template <template <class> class Layout>
constexpr auto HsvToRgb8uRow = ModelRow<Layout<uint8_t>, Layout<uint8_t>, hsv::Inverse<255>>;
template <template <class> class Layout>
constexpr auto HsvToRgb16uRow = ModelRow<Layout<uint16_t>, Layout<uint16_t>, hsv::Inverse<65535>>;

}  // namespace

// At width 10, pixels 0 to 7 take the paired ties, and 8 and 9 take blue first. The choice can
// show: yellow has hue 42.5, and the error of the reciprocal estimate moves the red and green
// formulas opposite ways, to 43 or 42. Splitting a row at a column that is not a multiple of 4 can
// therefore change its pixels.
Status OVK_CALL ovkiRGBToHSV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToHsv8uRow<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHsv8uRow<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// A gray pixel such as (1000, 1000, 1000) is divided by 1 in place of its zero range, then stored
// as (0, 0, 1000).
Status OVK_CALL ovkiRGBToHSV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHsv16uRow<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHSV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToHsv16uRow<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

// The round trip through 8 bits loses precision: yellow (255, 255, 0), stored with H = 43, returns
// as (252, 255, 0), and with H = 42 as (255, 252, 0).
Status OVK_CALL ovkiHSVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<HsvToRgb8uRow<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HsvToRgb8uRow<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HsvToRgb16uRow<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<HsvToRgb16uRow<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

}  // namespace ovk
