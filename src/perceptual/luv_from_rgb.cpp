// RGB and BGR to CIE L*u*v*.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/luv_forms.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;

// The table index of the 32f kernels: C3 rows scale Y by a little less than 128.
struct C3Index {
  static constexpr float value = 127.998046875f;
};
struct AC4Index {
  static constexpr float value = 128.0f;
};

template <class Index>
using FloatBody = RgbToLuvFloat<Index, ZeroChroma::ThroughThree>;
template <class Index>
using FloatTail = RgbToLuvFloat<Index, ZeroChroma::WhereZIsZero>;

template <class From, class To, class Index>
constexpr auto FloatRow = MapRow<From, To, FloatBody<Index>, GroupsOf<4>, FloatTail<Index>>;

constexpr auto RgbToLuv32fC3Row = FloatRow<C3<float>, C3<float>, C3Index>;
constexpr auto BgrToLuv32fC3Row = FloatRow<Reversed<C3<float>>, C3<float>, C3Index>;
constexpr auto RgbToLuv32fAC4Row = FloatRow<Colours4<float>, Colours4<float>, AC4Index>;

constexpr auto RgbToLuv8uC3Row = MapRow<C3<uint8_t>, C3<uint8_t>, RgbToLuv8u>;
constexpr auto BgrToLuv8uC3Row = MapRow<Reversed<C3<uint8_t>>, C3<uint8_t>, RgbToLuv8u>;
constexpr auto RgbToLuv8uAC4Row = MapRow<Colours4<uint8_t>, Colours4<uint8_t>, RgbToLuv8u>;

using enum Conversion;

template <class T>
using Body16 = RgbToLuv16<T, Truncate, Truncate, Nearest, Nearest>;
template <class T>
using Tail16 = RgbToLuv16<T, Nearest, Nearest, Nearest, Nearest>;
using Tail16uAC4 = RgbToLuv16<uint16_t, Truncate, Truncate, Truncate, Truncate>;

template <template <class> class Layout, class T, class Tail = Tail16<T>>
constexpr auto Row16 = MapRow<Layout<T>, Layout<T>, Body16<T>, GroupsOf<4>, Tail>;

}  // namespace

Status OVK_CALL ovkiBGRToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<BgrToLuv32fC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToLuv32fC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToLuv32fAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<BgrToLuv8uC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToLuv8uC3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToLuv8uAC4Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<Row16<C3, uint16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<Row16<Colours4, uint16_t, Tail16uAC4>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<Row16<C3, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<Row16<Colours4, int16_t>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

}  // namespace ovk
