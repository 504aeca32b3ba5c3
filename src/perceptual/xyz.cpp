// RGB to CIE XYZ and back, with no transfer curve: the matrices act on the samples as they are.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "perceptual/pixel_layouts.h"
#include "perceptual/xyz_forms.h"

namespace ovk {
namespace {

using namespace perceptual;

// Converts images between RGB and XYZ for 8-bit, 16-bit unsigned, 16-bit signed and float samples,
// with three channels or with four of which the last is left alone. Each path is put together at
// compile time in three stages: a matrix form, a row kernel that applies it in one layout, and a
// driver that repeats the kernel over the rows. An exported function picks the driver for its type
// and layout and hands it to ConvertImage, whose status it returns. There is no shared mutable
// state, so the calls need no order.
template <class T>
using ToXyz = FloatMatrix<T, RgbToXyzMatrix>;
// Like ToXyz, this serves the 16-bit rows alone: the float rows spell out FloatMatrix because they
// add a clamp argument, and the 8-bit rows use the fixed-point forms.
template <class T>
using ToRgb = FloatMatrix<T, XyzToRgbMatrix>;

// The 8-bit forms of body and tail differ by a unit now and then: white has Y = 255 in the body
// and 254 in the tail.
using ToXyzQ15 = FixedMatrixPairs<RgbToXyzQ15>;
using ToXyzQ16 = FixedMatrixWide<RgbToXyzQ16>;
using ToRgbQ13 = FixedMatrixPairs<XyzToRgbQ13>;
using ToRgbQ16 = FixedMatrixWide<XyzToRgbQ16>;

// Each kernel serves the C3 and AC4 layouts; the 8-bit ones take groups of 8 pixels with three
// channels and of 4 with four.
template <template <class> class Layout>
constexpr auto RgbToXyz8uRow = MapRow<Layout<uint8_t>, Layout<uint8_t>, ToXyzQ15,
                                      GroupsOf<Group8u<Layout<uint8_t>>>, ToXyzQ16>;
// One form serves the whole row, with no group size or tail form named, so the body and tail
// difference of the 8-bit rows has no counterpart in this declaration.
template <template <class> class Layout>
constexpr auto RgbToXyz16uRow = MapRow<Layout<uint16_t>, Layout<uint16_t>, ToXyz<uint16_t>>;
// Nothing here adjusts for the sign. The row only passes int16_t on, so any offset has to be
// handled inside FloatMatrix.
template <template <class> class Layout>
constexpr auto RgbToXyz16sRow = MapRow<Layout<int16_t>, Layout<int16_t>, ToXyz<int16_t>>;
// With the usual D65 matrix, RGB white (1, 1, 1) gives X near 0.95, Y of 1 and Z near 1.09: for
// inputs within 0..1, Z is the one channel that can pass 1.
template <template <class> class Layout>
constexpr auto RgbToXyz32fRow =
    MapRow<Layout<float>, Layout<float>, FloatMatrix<float, RgbToXyzMatrix, ClampZ>>;

// The body has 13 fraction bits where the forward one has 15. The usual inverse matrix has a
// factor near 3.24, which is 26542 in Q13 but 106168 in Q15, beyond a signed 16-bit word.
template <template <class> class Layout>
constexpr auto XyzToRgb8uRow = MapRow<Layout<uint8_t>, Layout<uint8_t>, ToRgbQ13,
                                      GroupsOf<Group8u<Layout<uint8_t>>>, ToRgbQ16>;
template <template <class> class Layout>
constexpr auto XyzToRgb16uRow = MapRow<Layout<uint16_t>, Layout<uint16_t>, ToRgb<uint16_t>>;
template <template <class> class Layout>
constexpr auto XyzToRgb16sRow = MapRow<Layout<int16_t>, Layout<int16_t>, ToRgb<int16_t>>;
// The clamp differs from the forward row's because the usual inverse matrix has negative factors:
// XYZ (0, 1, 0) gives R near -1.54, G near 1.88 and B near -0.20, so no channel is sure to stay
// within 0..1.
template <template <class> class Layout>
constexpr auto XyzToRgb32fRow =
    MapRow<Layout<float>, Layout<float>, FloatMatrix<float, XyzToRgbMatrix, ClampAll>>;

// The row drivers, top row first.
template <template <class> class Layout>
constexpr auto RgbToXyz8uRows = EachRow<RgbToXyz8uRow<Layout>>;
// The drivers must remain constant expressions, since the exports pass them to ConvertImage as
// template arguments.
template <template <class> class Layout>
constexpr auto RgbToXyz16uRows = EachRow<RgbToXyz16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToXyz16sRows = EachRow<RgbToXyz16sRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToXyz32fRows = EachRow<RgbToXyz32fRow<Layout>>;
template <template <class> class Layout>
constexpr auto XyzToRgb8uRows = EachRow<XyzToRgb8uRow<Layout>>;
template <template <class> class Layout>
constexpr auto XyzToRgb16uRows = EachRow<XyzToRgb16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto XyzToRgb16sRows = EachRow<XyzToRgb16sRow<Layout>>;
template <template <class> class Layout>
constexpr auto XyzToRgb32fRows = EachRow<XyzToRgb32fRow<Layout>>;

}  // namespace

// A row of fewer than 8 pixels is too short for a group in this layout, so the tail form converts
// all of it, and white there has Y = 254.
Status OVK_CALL ovkiRGBToXYZ_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // The arguments go on untested, so every status a caller sees comes from ConvertImage.
  return ConvertImage<RgbToXyz8uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

// Groups are 4 pixels here, so a row of 5 can use the body form where the C3 function cannot. The
// same colours may therefore differ by a unit between the two layouts.
Status OVK_CALL ovkiRGBToXYZ_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // Colours4 leaves the fourth sample of each destination pixel as it was. A caller that wants the
  // source's fourth sample there must copy it separately.
  return ConvertImage<RgbToXyz8uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToXyz16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToXyz16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToXyz16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToXyz16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToXyz32fRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToXYZ_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToXyz32fRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// This does not exactly undo the forward function: with the usual matrix, white's Z would be about
// 277, which a byte cannot hold, and the rounding of the other samples is lost too.
Status OVK_CALL ovkiXYZToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertImage<XyzToRgb8uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

Status OVK_CALL ovkiXYZToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<XyzToRgb8uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<XyzToRgb16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<XyzToRgb16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<XyzToRgb16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiXYZToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<XyzToRgb16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiXYZToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<XyzToRgb32fRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

// The clamp policy is part of the row kernel, so this function and the C3 one treat colours
// outside the range alike.
Status OVK_CALL ovkiXYZToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<XyzToRgb32fRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

}  // namespace ovk
