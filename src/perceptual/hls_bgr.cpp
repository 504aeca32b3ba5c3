// BGR to and from HLS in planar and alpha layouts, all of 8-bit samples.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/hls_model.h"
#include "perceptual/model_rows.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;
using hls::Reciprocal;

using Bgr = Reversed<C3<uint8_t>>;
using Bgra = Reversed<C4<uint8_t>>;  // with an alpha that goes along
using BgrKeepAlpha = Reversed<Colours4<uint8_t>>;
using BgrPlanes = Reversed<P3<uint8_t>>;
using BgraPlanes = Reversed<P4<uint8_t>>;
using Hls = C3<uint8_t>;
using Hlsa = C4<uint8_t>;
using HlsKeepAlpha = Colours4<uint8_t>;
using HlsPlanes = P3<uint8_t>;
using HlsaPlanes = P4<uint8_t>;

// These are the only HLS functions that test their steps; AC4 does so after the size.
constexpr Checks StepsFirst{.steps = When::BeforeSize};
constexpr Checks StepsAfterSize{.steps = When::AfterSize};

// A form of three channels, which passes a fourth one on where the source has it.
template <class Form, class From>
using Along =
    std::conditional_t<std::tuple_size_v<decltype(std::declval<SrcRow<From>>().Load())> == 4,
                       PassingFourth<Form>, Form>;

template <class Model>
using Form8u = Modelled<uint8_t, Model>;

// Groups of 4 pixels divide by the raw reciprocal estimate and the rest of the row refines it. A
// three-channel row thus differs from the RGB one, whose groups hold 8 pixels, in up to 4 pixels.
template <class From, class To>
constexpr auto BgrToHlsRow =
    MapRow<From, To, Along<Form8u<hls::ForwardInteger<255, Reciprocal::Estimate>>, From>,
           GroupsOf<4>, Along<Form8u<hls::ForwardInteger<255, Reciprocal::Refined>>, From>>;

template <class From, class To>
constexpr auto HlsToBgrRow =
    MapRow<From, To, Along<hls::GrayAsLightness<Form8u<hls::Inverse8u>>, From>>;

}  // namespace

Status OVK_CALL ovkiBGRToHLS_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<Bgra, HlsaPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<BgrKeepAlpha, HlsKeepAlpha>, StepsAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<BgraPlanes, Hlsa>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<BgraPlanes, HlsaPlanes>, StepsFirst>({src, srcStep},
                                                                      {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<Bgr, HlsPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<BgrPlanes, Hls>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHlsRow<BgrPlanes, HlsPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                    roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<Hlsa, BgraPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<HlsaPlanes, Bgra>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<HlsaPlanes, BgraPlanes>, StepsFirst>({src, srcStep},
                                                                      {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<Hls, BgrPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<HlsPlanes, Bgr>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgrRow<HlsPlanes, BgrPlanes>, StepsFirst>({src, srcStep}, {dst, dstStep},
                                                                    roiSize);
}

}  // namespace ovk
