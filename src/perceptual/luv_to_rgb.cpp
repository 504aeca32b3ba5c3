// CIE L*u*v* to RGB and BGR.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/luv_to_rgb_forms.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using namespace perceptual::luv;

template <class From, class To>
constexpr auto FloatRow = MapRow<From, To, LuvToRgbFloat>;

constexpr auto LuvToBgr8uRow =
    MapRow<C3<uint8_t>, Reversed<C3<uint8_t>>, LuvToRgb8uScalar<TinyGuard>>;
constexpr auto LuvToRgb8uC3Row =
    MapRow<C3<uint8_t>, C3<uint8_t>, LuvToRgb8uVector, GroupsOf<8>, LuvToRgb8uScalar<NoGuard>>;
constexpr auto LuvToRgb8uAC4Row = MapRow<Colours4<uint8_t>, Colours4<uint8_t>, LuvToRgb8uVector,
                                         GroupsOf<4>, LuvToRgb8uScalar<NoGuard>>;

template <template <class> class Layout, class T>
constexpr auto Row16 =
    MapRow<Layout<T>, Layout<T>, LuvToRgb16Vector<T>, GroupsOf<4>, LuvToRgb16Scalar<T>>;

}  // namespace

Status OVK_CALL ovkiLUVToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<FloatRow<C3<float>, Reversed<C3<float>>>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<FloatRow<C3<float>, C3<float>>, WholeSampleSteps>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<FloatRow<Colours4<float>, Colours4<float>>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<LuvToBgr8uRow>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<LuvToRgb8uC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<LuvToRgb8uAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<Row16<C3, uint16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<Row16<Colours4, uint16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<Row16<C3, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<Row16<Colours4, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

}  // namespace ovk
