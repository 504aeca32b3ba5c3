// RGB to and from HSV.

#include <limits>

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/hsv_model.h"
#include "perceptual/model_rows.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using hsv::Ties;

// In an 8-bit row, the first 4 * floor(width / 4) pixels resolve ties between the largest channels
// in pairs, and the others with blue first. Callers have always had it so.
template <class Layout>
constexpr auto RgbToHsv8uRow = ModelRow<Layout, Layout, hsv::Forward8u<Ties::Paired>, GroupsOf<4>,
                                        hsv::Forward8u<Ties::BlueFirst>>;
template <class Layout>
constexpr auto RgbToHsv16uRow = ModelRow<Layout, Layout, hsv::Forward16u>;
template <class Layout>
constexpr auto HsvToRgbRow =
    ModelRow<Layout, Layout, hsv::Inverse<std::numeric_limits<typename Layout::Sample>::max()>>;

}  // namespace

Status OVK_CALL ovkiRGBToHSV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToHsv8uRow<C3<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHsv8uRow<Colours4<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHSV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHsv16uRow<C3<uint16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                     roiSize);
}

Status OVK_CALL ovkiRGBToHSV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToHsv16uRow<Colours4<uint16_t>>, WholeSampleSteps>({src, srcStep},
                                                                           {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<HsvToRgbRow<C3<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HsvToRgbRow<Colours4<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHSVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HsvToRgbRow<C3<uint16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiHSVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<HsvToRgbRow<Colours4<uint16_t>>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

}  // namespace ovk
