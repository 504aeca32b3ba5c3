// RGB and BGR to YCbCr and YCrCb 4:2:0, into three planes or into a luma plane and chroma pairs.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"

namespace ovk {
namespace {

using namespace lumachroma;

// The sums of the floored forms are in 1/128 (chroma of 709HDTV in 1/64); those of the rounded form
// in 1/64. The biases hold the offsets and a half (floored luma), 1/8 (floored chroma, as in the
// reference) or 1/32 (rounded form, which so comes out a unit low about half the time).
constexpr Finishes FlooredHdtv{OffsetPlus(0, 7, 2), 7, 5, OffsetPlus(ChromaOffset, 6, 2), 6};
constexpr Finishes RoundedQ6{OffsetPlus(LumaOffset, 6, 32), 6, 5, OffsetPlus(ChromaOffset, 6, 32),
                             6};

using Floored601 = EncodeScaled<CoefSet601::ForwardQ15Q16, Products::FlooredMagnitudes, FlooredQ7>;
using Floored709 =
    EncodeScaled<CoefSet709Csc::ForwardQ15Q16, Products::FlooredMagnitudes, FlooredQ7>;
using FlooredHdtv709 =
    EncodeScaled<CoefSet709Hdtv::ForwardQ15, Products::FlooredMagnitudes, FlooredHdtv>;
using Rounded601 = EncodeScaled<CoefSet601::ForwardQ14, Products::RoundedMagnitudes, RoundedQ6>;

using Reference601 = EncodeBlocksQ16<CoefSet601::ForwardQ16>;
using Reference709 = EncodeBlocksQ16<CoefSet709Csc::ForwardQ16>;
using ReferenceHdtv709 = EncodeBlocksQ16<CoefSet709Hdtv::ForwardQ16, 0>;

template <class Pixels, class Planes, class Body, Split BodyWidth, class Tail>
constexpr auto Kernel = MapRowPairs<Pixels, Planes, Encode420<Body>, BodyWidth, Encode420<Tail>>;

template <class Pixels, class Planes>
constexpr auto Eights601 = Kernel<Pixels, Planes, Floored601, GroupsOfThen<16, 4>, Reference601>;
template <class Pixels, class Planes>
constexpr auto Eights709 = Kernel<Pixels, Planes, Floored709, GroupsOfThen<16, 4>, Reference709>;
template <class Pixels, class Planes>
constexpr auto Sixteens601 = Kernel<Pixels, Planes, Rounded601, GroupsOfThen<16, 8>, Reference601>;
template <class Pixels>
constexpr auto Sixteens709 =
    Kernel<Pixels, Pairs420, Floored709, GroupsOfThen<16, 8>, Reference709>;
// Limited to 1..254, as the 4:2:2 forms of this matrix are.
constexpr auto Hdtv709 = MapRowPairs<Bgr4, Planes420, Limited<Encode420<FlooredHdtv709>>,
                                     GroupsOfThen<16, 4>, Limited<Encode420<ReferenceHdtv709>>>;

constexpr Checks From2x2{.minSize = {2, 2}, .block = Sampling420};

template <auto K, Checks Rules = From2x2>
Status ToPlanes(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                ImageSize roiSize) {
  return ConvertImage<K, Rules>({src, srcStep}, {dst, dstStep}, roiSize);
}

template <auto K, Checks Rules = WholeBlocksOf420>
Status ToPairs(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
               int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<K, Rules>({src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

}  // namespace

Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Eights601<Bgr3, Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Eights601<Bgr4, Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize) {
  return ToPlanes<Eights709<Bgr3, Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize) {
  return ToPlanes<Eights709<Bgr4, Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                    uint8_t* const dst[3], const int dstStep[3],
                                                    ImageSize roiSize) {
  return ToPlanes<Hdtv709>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Eights601<Bgr3, CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Eights601<Bgr4, CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize) {
  return ToPlanes<Eights709<Bgr3, CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize) {
  return ToPlanes<Eights709<Bgr4, CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Eights601<Rgb4, CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<Sixteens601<Rgb3, Planes420>, WholeBlocksOf420PlanesAfterSize>(src, srcStep, dst,
                                                                                 dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                  int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                  ImageSize roiSize) {
  return ToPairs<Sixteens709<Bgr3>, From2x2>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                             roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                   int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                   ImageSize roiSize) {
  return ToPairs<Sixteens709<Bgr4>, From2x2>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                             roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<Sixteens601<Bgr3, Pairs420>>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                              roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                            int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                            ImageSize roiSize) {
  return ToPairs<Sixteens601<Bgr4, Pairs420>>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                              roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<Sixteens601<Rgb3, Pairs420>>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                              roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr420_8u_C4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<Sixteens601<Rgb4, Pairs420>>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                              roiSize);
}

}  // namespace ovk
