// RGB to and from HLS.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/hls_model.h"
#include "perceptual/model_rows.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using hls::Form;
using hls::Reciprocal;

// Each kernel serves the C3 and AC4 layouts. 8-bit rows divide by the raw reciprocal estimate in
// groups of 8 pixels (4 with AC4) and refine it for the rest, so a pixel can come out a unit apart
// by its place in the row.
template <template <class> class Layout>
constexpr auto RgbToHls8uRow =
    ModelRow<Layout<uint8_t>, Layout<uint8_t>, hls::ForwardInteger<255, Reciprocal::Estimate>,
             GroupsOf<Group8u<Layout<uint8_t>>>, hls::ForwardInteger<255, Reciprocal::Refined>>;
using Forward16 = hls::ForwardInteger<65535, Reciprocal::Refined>;
// The refined reciprocal is the only model named, unlike in the 8-bit row, so a pixel's result
// does not hang on its place in the row. L is truncated: pure red (65535, 0, 0) has half the sum
// 32767.5 and stores 32767.
template <template <class> class Layout>
constexpr auto RgbToHls16uRow = ModelRow<Layout<uint16_t>, Layout<uint16_t>, Forward16>;
// Shares the model of the unsigned row, because signed samples are put on the unsigned scale
// first: -32768 is black there, not 0. A gray pixel therefore stores -32768 for H and S, and pure
// red stores an L of 32767 - 32768 = -1.
template <template <class> class Layout>
constexpr auto RgbToHls16sRow = ModelRow<Layout<int16_t>, Layout<int16_t>, Forward16>;
// Divides exactly, so it needs no second model for the rest of a row. Pure blue (0, 0, 1) gives H
// = 240 / 360, L = 0.5 and S = 1.
template <template <class> class Layout>
constexpr auto RgbToHls32fRow = ModelRow<Layout<float>, Layout<float>, hls::ForwardFloat>;

// Modelled sits inside, so the test for S = 0 sees stored samples and not floats. The wrapper
// takes its zero from the sample type, which makes it -32768 for int16_t.
template <class Model, class T>
using GrayAsLightness = hls::GrayAsLightness<Modelled<T, Model>>;

// One model serves the whole row, so equal pixels give equal results. The model truncates after
// scaling by a rounded 1/255 and back; the wrapper spares gray pixels that path, so (200, 90, 0)
// becomes exactly (90, 90, 90), whatever its hue.
template <template <class> class Layout>
constexpr auto HlsToRgb8uRow =
    MapRow<Layout<uint8_t>, Layout<uint8_t>, GrayAsLightness<hls::Inverse8u, uint8_t>>;
// Only the rest of the row has the gray wrapper, so a gray pixel depends on its place. In a row of
// 6 pixels with S = 0 and L = 1001, the first four come out as 1000, because the model yields even
// values, and the last two as 1001. Wrapping the group model as well would change the results of
// existing callers.
template <template <class> class Layout>
constexpr auto HlsToRgb16uRow =
    MapRow<Layout<uint16_t>, Layout<uint16_t>, Modelled<uint16_t, hls::Inverse16u>, GroupsOf<4>,
           GrayAsLightness<hls::Inverse16u, uint16_t>>;
// Both parts keep gray exact but round differently. A value of 101.5 on the unsigned scale goes to
// 102 in a group, which rounds to nearest, and to 101 in the rest, where 0.49999 is added before
// truncating.
template <template <class> class Layout>
constexpr auto HlsToRgb16sRow =
    MapRow<Layout<int16_t>, Layout<int16_t>,
           GrayAsLightness<hls::Inverse16s<Form::Multiplying>, int16_t>, GroupsOf<4>,
           GrayAsLightness<hls::Inverse16s<Form::Dividing>, int16_t>>;
template <template <class> class Layout>
constexpr auto HlsToRgb32fRow =
    MapRow<Layout<float>, Layout<float>,
           GrayAsLightness<hls::InverseFloat<Form::Multiplying>, float>, GroupsOf<4>,
           GrayAsLightness<hls::InverseFloat<Form::Dividing>, float>>;
// The float driver hands rows of four channels to a kernel of this name.
constexpr auto HlsToRgb32fAC4Row = HlsToRgb32fRow<Colours4>;

// The row drivers, top row first.
template <template <class> class Layout>
constexpr auto RgbToHls8uRows = EachRow<RgbToHls8uRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToHls16uRows = EachRow<RgbToHls16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToHls16sRows = EachRow<RgbToHls16sRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToHls32fRows = EachRow<RgbToHls32fRow<Layout>>;
template <template <class> class Layout>
constexpr auto HlsToRgb8uRows = EachRow<HlsToRgb8uRow<Layout>>;
template <template <class> class Layout>
constexpr auto HlsToRgb16uRows = EachRow<HlsToRgb16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto HlsToRgb16sRows = EachRow<HlsToRgb16sRow<Layout>>;
template <template <class> class Layout>
constexpr auto HlsToRgb32fRows = EachRow<HlsToRgb32fRow<Layout>>;
// Gives the same kernel as the primary template would, but by way of the named constant. It has to
// stand before the first use of HlsToRgb32fRows<Colours4>, as a specialization may not follow an
// implicit instantiation.
template <>
constexpr auto HlsToRgb32fRows<Colours4> = EachRow<HlsToRgb32fAC4Row>;

}  // namespace

// Pure red shows the effect of the raw estimate: S is 255 * estimate(255) * 255, truncated, so an
// estimate slightly under 1/255 stores 254 instead of 255.
Status OVK_CALL ovkiRGBToHLS_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertImage<RgbToHls8uRows<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Can differ from the C3 function for the same colours. In a row of 6 pixels this one takes four
// with the raw estimate and refines two, while C3 has no full group of 8 and refines all six.
Status OVK_CALL ovkiRGBToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToHls8uRows<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// WholeSampleSteps goes with the sample types wider than a byte. The 8-bit functions do without
// it, since every byte step is a whole number of one-byte samples.
Status OVK_CALL ovkiRGBToHLS_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToHls16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToHls16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToHls16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToHls16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// Expects channels in 0..1. Beyond that the distance from white can reach zero: (1.5, 0.5, 0.5)
// has a sum of 2, so S is 1 / 0, an infinity.
Status OVK_CALL ovkiRGBToHLS_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToHls32fRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToHLS_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToHls32fRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// Does not fully undo the forward function. Pure red is stored with L = 127, and the largest
// channel is at most 2 * L, so red comes back as 254 at best.
Status OVK_CALL ovkiHLSToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertImage<HlsToRgb8uRows<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<HlsToRgb8uRows<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

// Pixels in full groups of four reach 65534 at most; only gray ones in the rest of the row can
// come out as 65535.
Status OVK_CALL ovkiHLSToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<HlsToRgb16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<HlsToRgb16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// Gray is S = -32768 here. An S of 0 is about half saturation, 32768 / 65535.
Status OVK_CALL ovkiHLSToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<HlsToRgb16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<HlsToRgb16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// H is a fraction of a turn and should lie in 0..1, because the model folds the hue by one turn at
// most. An H of 1.5 is 540 degrees, which leaves all three channels on the lowest level, m1,
// whatever colour was meant.
Status OVK_CALL ovkiHLSToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<HlsToRgb32fRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiHLSToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<HlsToRgb32fRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

}  // namespace ovk
