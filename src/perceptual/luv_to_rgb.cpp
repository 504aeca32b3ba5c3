// CIE L*u*v* to RGB and BGR.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/luv_to_rgb_forms.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using namespace perceptual::luv;

// Each kernel serves the layouts of its exports; Rgb is the layout of the colour side.
template <template <class> class Rgb>
constexpr auto LuvToRgb32fRow = MapRow<InOrder<Rgb<float>>, Rgb<float>, LuvToRgbFloat>;

// BGR rows are converted by the scalar form, with its guard, throughout; RGB rows by a vector
// body and a tail without the guard.
template <class Rgb>
constexpr auto LuvToRgb8uRowOf() {
  if constexpr (IsReversed<Rgb>) {
    // With TinyGuard, a v' closer to 0 than about 1.2e-7 gets 9e-5 added before Y is divided by
    // it. NoGuard has a threshold of 0, which leaves that step out at compile time.
    return MapRow<InOrder<Rgb>, Rgb, LuvToRgb8uScalar<TinyGuard>>;
  } else {
    // The body multiplies by reciprocal estimates and truncates; the tail divides exactly and adds
    // 0.5 before truncating, so equal samples can differ by their place in the row. Black takes
    // two ways as well: for an L sample of 0 the body lifts the lightness to 9e-5 so that 13 L is
    // not 0, while the tail divides first and blackens the pixel afterwards.
    return MapRow<Rgb, Rgb, LuvToRgb8uVector, GroupsOf<Group8u<Rgb>>, LuvToRgb8uScalar<NoGuard>>;
  }
}
template <template <class> class Rgb>
constexpr auto LuvToRgb8uRow = LuvToRgb8uRowOf<Rgb<uint8_t>>();

// The body lifts an L sample of 0 to 9e-5 before decoding, which leaves a lightness of about
// 1.4e-7, tiny but still a usable divisor. A sample of 1 decodes to 100 / 65535, about 0.0015,
// which is above the black cut, so the tail blackens only samples of 0.
template <template <class> class Layout>
constexpr auto LuvToRgb16uRow =
    MapRow<Layout<uint16_t>, Layout<uint16_t>, LuvToRgb16Vector<uint16_t>, GroupsOf<4>,
           LuvToRgb16Scalar<uint16_t>>;
// Decode and FullScale have no case of their own for int16_t: they use 65535 for it, as for
// uint16_t.
template <template <class> class Layout>
constexpr auto LuvToRgb16sRow = MapRow<Layout<int16_t>, Layout<int16_t>, LuvToRgb16Vector<int16_t>,
                                       GroupsOf<4>, LuvToRgb16Scalar<int16_t>>;

// The row drivers, top row first.
template <template <class> class Rgb>
constexpr auto LuvToRgb32fRows = EachRow<LuvToRgb32fRow<Rgb>>;
template <template <class> class Rgb>
constexpr auto LuvToRgb8uRows = EachRow<LuvToRgb8uRow<Rgb>>;
template <template <class> class Layout>
constexpr auto LuvToRgb16uRows = EachRow<LuvToRgb16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto LuvToRgb16sRows = EachRow<LuvToRgb16sRow<Layout>>;

}  // namespace

Status OVK_CALL ovkiLUVToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  // L, u and v are read in order and only the colours are written in reverse. A lightness below
  // 9e-5, or NaN, gives a black pixel.
  return ConvertImage<LuvToRgb32fRows<Bgr>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiLUVToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  // An L of 50 lies above the knee near 8, so t = 66 / 116 = 0.569 and Y = t^3 = 0.184. An L of 5
  // lies below it and gives Y = 5 / 903.3 = 0.0055.
  return ConvertImage<LuvToRgb32fRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiLUVToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<LuvToRgb32fRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiLUVToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // Since the RGB export has a vector body, the two can differ in more than the order of the
  // channels for the same input.
  return ConvertImage<LuvToRgb8uRows<Bgr>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // An L sample of 1 decodes to 100 / 255, about 0.39, far above the black cut, so only a sample
  // of 0 counts as black.
  return ConvertImage<LuvToRgb8uRows<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<LuvToRgb8uRows<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // The 16-bit body refines its reciprocal estimates once, which the 8-bit body does not. Its
  // guard on v' includes the threshold itself, while that of the tail, with the same threshold,
  // does not.
  return ConvertImage<LuvToRgb16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<LuvToRgb16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<LuvToRgb16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiLUVToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<LuvToRgb16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

}  // namespace ovk
