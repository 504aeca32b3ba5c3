// RGB to CIE XYZ and back, with no transfer curve: the matrices act on the samples as they are.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "perceptual/pixel_layouts.h"
#include "perceptual/xyz_forms.h"

namespace ovk {
namespace {

using namespace perceptual;

template <class T>
using ToXyz = FloatMatrix<T, RgbToXyzMatrix>;
template <class T>
using ToRgb = FloatMatrix<T, XyzToRgbMatrix>;

// The 8-bit forms of body and tail differ by a unit now and then: white has Y = 255 in the body
// and 254 in the tail.
using ToXyzQ15 = FixedMatrixPairs<RgbToXyzQ15>;
using ToXyzQ16 = FixedMatrixWide<RgbToXyzQ16>;
using ToRgbQ13 = FixedMatrixPairs<XyzToRgbQ13>;
using ToRgbQ16 = FixedMatrixWide<XyzToRgbQ16>;

constexpr auto RgbToXyz8uC3Row = MapRow<C3<uint8_t>, C3<uint8_t>, ToXyzQ15, GroupsOf<8>, ToXyzQ16>;
constexpr auto RgbToXyz8uAC4Row =
    MapRow<Colours4<uint8_t>, Colours4<uint8_t>, ToXyzQ15, GroupsOf<4>, ToXyzQ16>;
constexpr auto XyzToRgb8uC3Row = MapRow<C3<uint8_t>, C3<uint8_t>, ToRgbQ13, GroupsOf<8>, ToRgbQ16>;
constexpr auto XyzToRgb8uAC4Row =
    MapRow<Colours4<uint8_t>, Colours4<uint8_t>, ToRgbQ13, GroupsOf<4>, ToRgbQ16>;

template <template <class> class Layout, class T>
constexpr auto RgbToXyzRow = MapRow<Layout<T>, Layout<T>, ToXyz<T>>;
template <template <class> class Layout>
constexpr auto RgbToXyz32fRow =
    MapRow<Layout<float>, Layout<float>, FloatMatrix<float, RgbToXyzMatrix, ClampZ>>;
template <template <class> class Layout, class T>
constexpr auto XyzToRgbRow = MapRow<Layout<T>, Layout<T>, ToRgb<T>>;
template <template <class> class Layout>
constexpr auto XyzToRgb32fRow =
    MapRow<Layout<float>, Layout<float>, FloatMatrix<float, XyzToRgbMatrix, ClampAll>>;

}  // namespace

Status OVK_CALL ovkiRGBToXYZ_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToXyz8uC3Row, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToXyz8uAC4Row, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToXyzRow<C3, uint16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToXyzRow<Colours4, uint16_t>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToXyzRow<C3, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToXyzRow<Colours4, int16_t>, WholeSampleSteps>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToXyz32fRow<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToXyz32fRow<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

Status OVK_CALL ovkiXYZToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<XyzToRgb8uC3Row, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiXYZToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<XyzToRgb8uAC4Row, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<XyzToRgbRow<C3, uint16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<XyzToRgbRow<Colours4, uint16_t>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<XyzToRgbRow<C3, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<XyzToRgbRow<Colours4, int16_t>, WholeSampleSteps>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiXYZToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<XyzToRgb32fRow<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiXYZToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<XyzToRgb32fRow<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

}  // namespace ovk
