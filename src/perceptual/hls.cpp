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

// 8-bit rows divide by the raw reciprocal estimate in groups of 8 pixels (4 with AC4) and refine it
// for the rest, so a pixel can come out a unit apart by its place in the row.
template <class Layout, int Group>
constexpr auto RgbToHls8uRow =
    ModelRow<Layout, Layout, hls::ForwardInteger<255, Reciprocal::Estimate>, GroupsOf<Group>,
             hls::ForwardInteger<255, Reciprocal::Refined>>;
template <class Layout>
constexpr auto RgbToHls16Row =
    ModelRow<Layout, Layout, hls::ForwardInteger<65535, Reciprocal::Refined>>;
template <class Layout>
constexpr auto RgbToHls32fRow = ModelRow<Layout, Layout, hls::ForwardFloat>;

template <class Model, class T>
using GrayAsLightness = hls::GrayAsLightness<Modelled<T, Model>>;

template <class Layout>
constexpr auto HlsToRgb8uRow = MapRow<Layout, Layout, GrayAsLightness<hls::Inverse8u, uint8_t>>;
template <class Layout>
constexpr auto HlsToRgb16uRow = MapRow<Layout, Layout, Modelled<uint16_t, hls::Inverse16u>,
                                       GroupsOf<4>, GrayAsLightness<hls::Inverse16u, uint16_t>>;
template <class Layout>
constexpr auto HlsToRgb16sRow =
    MapRow<Layout, Layout, GrayAsLightness<hls::Inverse16s<Form::Multiplying>, int16_t>,
           GroupsOf<4>, GrayAsLightness<hls::Inverse16s<Form::Dividing>, int16_t>>;
template <class Layout>
constexpr auto HlsToRgb32fRow =
    MapRow<Layout, Layout, GrayAsLightness<hls::InverseFloat<Form::Multiplying>, float>,
           GroupsOf<4>, GrayAsLightness<hls::InverseFloat<Form::Dividing>, float>>;

}  // namespace

Status OVK_CALL ovkiRGBToHLS_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<RgbToHls8uRow<C3<uint8_t>, 8>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHls8uRow<Colours4<uint8_t>, 4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHls16Row<C3<uint16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                    roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToHls16Row<Colours4<uint16_t>>, WholeSampleSteps>({src, srcStep},
                                                                          {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHls16Row<C3<int16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiRGBToHLS_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToHls16Row<Colours4<int16_t>>, WholeSampleSteps>({src, srcStep},
                                                                         {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToHLS_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<RgbToHls32fRow<C3<float>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiRGBToHLS_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<RgbToHls32fRow<Colours4<float>>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertRows<HlsToRgb8uRow<C3<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HlsToRgb8uRow<Colours4<uint8_t>>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HlsToRgb16uRow<C3<uint16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                     roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<HlsToRgb16uRow<Colours4<uint16_t>>, WholeSampleSteps>({src, srcStep},
                                                                           {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HlsToRgb16sRow<C3<int16_t>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                    roiSize);
}

Status OVK_CALL ovkiHLSToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<HlsToRgb16sRow<Colours4<int16_t>>, WholeSampleSteps>({src, srcStep},
                                                                          {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<HlsToRgb32fRow<C3<float>>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                  roiSize);
}

Status OVK_CALL ovkiHLSToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertRows<HlsToRgb32fRow<Colours4<float>>, WholeSampleSteps>({src, srcStep},
                                                                        {dst, dstStep}, roiSize);
}

}  // namespace ovk
