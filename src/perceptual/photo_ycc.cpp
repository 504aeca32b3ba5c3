// RGB to and from PhotoYCC.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/model_rows.h"
#include "perceptual/photo_ycc_8u.h"
#include "perceptual/photo_ycc_model.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using namespace perceptual::photo_ycc;

// Where body and tail differ, a pixel may come out a unit apart by its place in the row.
template <template <class> class Layout, class L = Layout<uint8_t>>
constexpr auto RgbToYcc8uRow = MapRow<L, L, ForwardBody8u, GroupsOf<Group8u<L>>, ForwardTail8u>;
// The tail is a parameter because unsigned and signed rows end with different models. One body
// serves both, as ModelRow takes the sample type from the layout and not from the model.
template <class Layout, class Tail>
constexpr auto RgbToYcc16Row =
    ModelRow<Layout, Layout, Forward<SixteenBitScale, Finish::Round>, GroupsOf<4>, Tail>;
// With no split given, ModelRow uses its defaults: the body covers the whole row, and a pixel's
// result does not hang on its place in it.
template <class Layout>
constexpr auto RgbToYcc32fRow = ModelRow<Layout, Layout, Forward<FloatScale, Finish::None>>;

template <template <class> class Layout, class L = Layout<uint8_t>>
constexpr auto YccToRgb8uRow = MapRow<L, L, InverseBody8u, GroupsOf<Group8u<L>>, InverseTail8u>;
// Only the body's finish is chosen here; the pixels left over after the groups of four follow
// InverseTail16u, so a change of rounding has to consider both.
template <class Layout>
constexpr auto YccToRgb16uRow =
    ModelRow<Layout, Layout, Inverse<SixteenBitScale, Finish::Round>, GroupsOf<4>, InverseTail16u>;
// No tail is named, so Finish::Truncate holds for the whole row: 10.7 becomes 10, where the
// rounding body of unsigned rows gives 11.
template <class Layout>
constexpr auto YccToRgb16sRow =
    ModelRow<Layout, Layout, Inverse<SixteenBitScale, Finish::Truncate>>;
// This direction clamps to the unit range, while the forward float row has Finish::None; swapping
// the two finishes would change what callers get for colours outside the range.
template <class Layout>
constexpr auto YccToRgb32fRow = ModelRow<Layout, Layout, Inverse<FloatScale, Finish::ClampToUnit>>;

}  // namespace

Status OVK_CALL ovkiRGBToYCC_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // ConvertRows is given the row kernel itself, without the EachRow driver that the L*u*v* exports
  // hand to ConvertImage. A gray of 94 shows the gap between the forms: the body sums 1798 + 3531
  // + 685 = 6014 in 1/64 units and gives luma 67, the tail has 1503 in 1/16 units and gives 66.
  return ConvertRows<RgbToYcc8uRow<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // White, 255 in each channel, gives 181, 156, 137 in body and tail alike: both colour
  // differences floor to 0, which leaves just the offsets 156 and 137.
  return ConvertRows<RgbToYcc8uRow<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // The tail has to be matched to the sample type by hand. Models work on F32x4 channels whatever
  // the samples are, so the types alone do not tie ForwardTail16u to uint16_t rows.
  return ConvertRows<RgbToYcc16Row<C3<uint16_t>, ForwardTail16u>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToYcc16Row<Colours4<uint16_t>, ForwardTail16u>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // Shares the rounding body with the unsigned export; only the sample type and the tail differ.
  return ConvertRows<RgbToYcc16Row<C3<int16_t>, ForwardTail16s>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToYcc16Row<Colours4<int16_t>, ForwardTail16s>, WholeSampleSteps>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCC_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToYcc32fRow<C3<float>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiRGBToYCC_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToYcc32fRow<Colours4<float>>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCCToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // This does not exactly undo the forward conversion, as the luma gains 2921 / 4096 and 5564 /
  // 4096 multiply to about 0.97. White, stored as 181, 156, 137, comes back as 245 in each
  // channel, from the body and the tail alike.
  return ConvertRows<YccToRgb8uRow<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCCToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // C1 = 156 and C2 = 137 make both differences 0, so red, green and blue then follow from luma
  // alone. The offsets in the two inverse forms must stay equal to those of the forward forms, or
  // grays would take on a tint.
  return ConvertRows<YccToRgb8uRow<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCCToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<YccToRgb16uRow<C3<uint16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                     roiSize);
}

Status OVK_CALL ovkiYCCToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<YccToRgb16uRow<Colours4<uint16_t>>, WholeSampleSteps>({src, srcStep},
                                                                           {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCCToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // Signed rows have a single model from end to end, so unlike the unsigned export this one gives
  // equal pixels equal results anywhere in the row.
  return ConvertRows<YccToRgb16sRow<C3<int16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                    roiSize);
}

Status OVK_CALL ovkiYCCToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<YccToRgb16sRow<Colours4<int16_t>>, WholeSampleSteps>({src, srcStep},
                                                                          {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCCToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<YccToRgb32fRow<C3<float>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiYCCToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<YccToRgb32fRow<Colours4<float>>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

}  // namespace ovk
