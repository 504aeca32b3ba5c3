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

using Bgr3 = Bgr<uint8_t>;
using Bgra = Reversed<C4<uint8_t>>;  // with an alpha that goes along
using BgrKeepAlpha = Reversed<Colours4<uint8_t>>;
using BgrPlanes = Reversed<P3<uint8_t>>;
using BgraPlanes = Reversed<P4<uint8_t>>;
using Hls = C3<uint8_t>;
using Hlsa = C4<uint8_t>;
using HlsKeepAlpha = Colours4<uint8_t>;
using HlsPlanes = P3<uint8_t>;
using HlsaPlanes = P4<uint8_t>;

// A form of three channels, which passes a fourth one on where the source has it.
template <class Form, class From>
using Along =
    std::conditional_t<std::tuple_size_v<decltype(std::declval<SrcRow<From>>().Load())> == 4,
                       PassingFourth<Form>, Form>;

// Fixes the sample type, so the rows below name only the model.
template <class Model>
using Form8u = Modelled<uint8_t, Model>;

// Groups of 4 pixels divide by the raw reciprocal estimate and the rest of the row refines it. A
// three-channel row thus differs from the RGB one, whose groups hold 8 pixels, in up to 4 pixels.
template <class From, class To>
constexpr auto BgrToHlsRow =
    MapRow<From, To, Along<Form8u<hls::ForwardInteger<255, Reciprocal::Estimate>>, From>,
           GroupsOf<4>, Along<Form8u<hls::ForwardInteger<255, Reciprocal::Refined>>, From>>;

// PassingFourth goes outermost because GrayAsLightness takes exactly three channels; the alpha has
// to be split off before it. As in the RGB row of 8-bit samples, one model serves every pixel, so
// both give the same values in swapped channel order.
template <class From, class To>
constexpr auto HlsToBgrRow =
    MapRow<From, To, Along<hls::GrayAsLightness<Form8u<hls::Inverse8u>>, From>>;

// Only the BGR side is Reversed, which lets the model meet red first; the HLS side keeps the order
// H, L, S. The source loads four channels, so the alpha is carried into the fourth plane unchanged
// by the model.
constexpr auto BgrToHls8uAC4P4Row = BgrToHlsRow<Bgra, HlsaPlanes>;
// Colours4 loads only three channels, so Along adds no PassingFourth and the destination keeps its
// own alpha. Groups hold 4 pixels here and in the AC4 row from RGB, so the two change to the
// refined reciprocal at the same pixel.
constexpr auto BgrToHls8uAC4Row = BgrToHlsRow<BgrKeepAlpha, HlsKeepAlpha>;
constexpr auto BgrToHls8uAP4C4Row = BgrToHlsRow<BgraPlanes, Hlsa>;
constexpr auto BgrToHls8uAP4Row = BgrToHlsRow<BgraPlanes, HlsaPlanes>;
// In a row of 13 pixels this takes 12 by the raw estimate and refines one, while the C3 row from
// RGB takes 8 and refines 5. The ninth to twelfth pixels can thus differ by a unit between the
// two.
constexpr auto BgrToHls8uC3P3Row = BgrToHlsRow<Bgr3, HlsPlanes>;
constexpr auto BgrToHls8uP3C3Row = BgrToHlsRow<BgrPlanes, Hls>;
constexpr auto BgrToHls8uP3Row = BgrToHlsRow<BgrPlanes, HlsPlanes>;

// In the inverse rows the reversal is on the destination, so the model's red lands in the third
// channel or plane and blue in the first.
constexpr auto HlsToBgr8uAC4P4Row = HlsToBgrRow<Hlsa, BgraPlanes>;
constexpr auto HlsToBgr8uAP4C4Row = HlsToBgrRow<HlsaPlanes, Bgra>;
constexpr auto HlsToBgr8uAP4Row = HlsToBgrRow<HlsaPlanes, BgraPlanes>;
constexpr auto HlsToBgr8uC3P3Row = HlsToBgrRow<Hls, BgrPlanes>;
constexpr auto HlsToBgr8uP3C3Row = HlsToBgrRow<HlsPlanes, Bgr3>;
constexpr auto HlsToBgr8uP3Row = HlsToBgrRow<HlsPlanes, BgrPlanes>;

}  // namespace

// These are the only HLS functions that test their steps; AC4 does so after the size.

Status OVK_CALL ovkiBGRToHLS_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize) {
  // StepsFirst tests the steps before the size. A call with both a bad step and a bad size can
  // therefore return another status here than from the AC4 function below.
  return ConvertRows<BgrToHls8uAC4P4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // The one function here with StepsAfterSize, the order that the gamma functions use too.
  return ConvertRows<BgrToHls8uAC4Row, StepsAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize) {
  // The fourth source plane supplies the alpha of each packed pixel.
  return ConvertRows<BgrToHls8uAP4C4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHls8uAP4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize) {
  // The planes receive H, L and S in this order.
  return ConvertRows<BgrToHls8uC3P3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize) {
  // Source planes come in the order blue, green, red; swapping the first and last pointer would
  // make the model take blue for red and shift the hue.
  return ConvertRows<BgrToHls8uP3C3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToHLS_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return ConvertRows<BgrToHls8uP3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize) {
  // dst[0] takes blue, dst[2] red and dst[3] the alpha.
  return ConvertRows<HlsToBgr8uAC4P4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgr8uAP4C4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize) {
  // Alpha passes by the gray test as well, so a pixel with S = 0 and L = 90 gets 90 in blue, green
  // and red and keeps its alpha.
  return ConvertRows<HlsToBgr8uAP4Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize) {
  // No alpha exists on either side, so the three-channel form runs without PassingFourth.
  return ConvertRows<HlsToBgr8uC3P3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize) {
  return ConvertRows<HlsToBgr8uP3C3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiHLSToBGR_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  // All planes of one side share its step, so planes with different row strides cannot be passed
  // in one call.
  return ConvertRows<HlsToBgr8uP3Row, StepsFirst>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
