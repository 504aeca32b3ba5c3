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
// The bias holds 64 / 32 = 2 units of 1/64 above the offset, so a result goes up only from a
// fraction of 62/64: 61 + 2 = 63 shifts down to 0, while 62 + 2 = 64 shifts down to 1. The 5
// scales the sums of four samples 32-fold, which is 128 times their mean.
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

// Body converts the columns that BodyWidth covers, Tail the ones left over. Both have to use the
// same matrix and offsets, or a seam shows where they meet. Even then they round differently, so a
// change of BodyWidth can change output bytes and not only speed.
template <class Pixels, class Planes, class Body, Split BodyWidth, class Tail>
constexpr auto Kernel = MapRowPairs<Pixels, Planes, Encode420<Body>, BodyWidth, Encode420<Tail>>;

// Floored products in the body and the Q16 form of the same coefficient set in the tail. Both give
// luma a half and chroma an eighth before the shift, which keeps them close.
template <class Pixels, class Planes>
constexpr auto Eights601 = Kernel<Pixels, Planes, Floored601, GroupsOfThen<16, 4>, Reference601>;
// The 709HDTV kernel can't be built from this one, since it has no luma offset and limits its
// samples.
template <class Pixels, class Planes>
constexpr auto Eights709 = Kernel<Pixels, Planes, Floored709, GroupsOfThen<16, 4>, Reference709>;
// Here the body adds just 1/32 before its shift, unlike the tail, so equal pixels on either side
// of the split can differ by one unit.
template <class Pixels, class Planes>
constexpr auto Sixteens601 = Kernel<Pixels, Planes, Rounded601, GroupsOfThen<16, 8>, Reference601>;
// Shares the split of Sixteens601 but not its arithmetic: the body is the floored form, whose luma
// is rounded by a half. The destination is fixed to a luma plane and chroma pairs.
template <class Pixels>
constexpr auto Sixteens709 =
    Kernel<Pixels, Pairs420, Floored709, GroupsOfThen<16, 8>, Reference709>;

// The three-plane kernels take the plane order, as the YCrCb exports run them with the chroma
// planes exchanged.
template <class Planes>
constexpr auto BgrToYCbCr420C3P3Image = Eights601<Bgr3, Planes>;
// The forms take three samples per pixel, so the fourth byte of a source pixel has no part in the
// result.
template <class Planes>
constexpr auto BgrToYCbCr420AC4P3Image = Eights601<Bgr4, Planes>;
template <class Planes>
constexpr auto BgrToYCbCr420Csc709C3P3Image = Eights709<Bgr3, Planes>;
template <class Planes>
constexpr auto BgrToYCbCr420Csc709AC4P3Image = Eights709<Bgr4, Planes>;
// Instantiated below with the chroma planes exchanged, for the YCrCb export.
template <class Planes>
constexpr auto RgbToYCbCr420AC4P3Image = Eights601<Rgb4, Planes>;
// Limited to 1..254, as the 4:2:2 forms of this matrix are.
constexpr auto BgrToYCbCr420Hdtv709AC4P3Image =
    MapRowPairs<Bgr4, Planes420, Limited<Encode420<FlooredHdtv709>>, GroupsOfThen<16, 4>,
                Limited<Encode420<ReferenceHdtv709>>>;

// One row-pair kernel serves aligned and unaligned rows, whose bytes agree; it walks the row pairs
// of the image itself.
constexpr auto RgbToYCbCr420C3P3RowPair = Sixteens601<Rgb3, Planes420>;
[[maybe_unused]] constexpr auto RgbToYCbCr420C3P3RowPairAligned = RgbToYCbCr420C3P3RowPair;
// Unlike the BGR kernels for three planes, this one uses the rounded form and has a fixed plane
// order.
constexpr auto RgbToYCbCr420C3P3Image = RgbToYCbCr420C3P3RowPair;

// The 709 kernels for chroma pairs keep the floored body of their three-plane counterparts; only
// the split and the destination layout differ.
constexpr auto BgrToYCbCr420Csc709C3P2Image = Sixteens709<Bgr3>;
constexpr auto BgrToYCbCr420Csc709AC4P2Image = Sixteens709<Bgr4>;
// The 601 kernels for chroma pairs use the rounded form, while those from BGR to three planes use
// the floored one. The same BGR image can therefore get different luma bytes from the two kinds of
// export.
constexpr auto BgrToYCbCr420C3P2Image = Sixteens601<Bgr3, Pairs420>;
constexpr auto BgrToYCbCr420AC4P2Image = Sixteens601<Bgr4, Pairs420>;
constexpr auto RgbToYCbCr420C3P2Image = Sixteens601<Rgb3, Pairs420>;
constexpr auto RgbToYCbCr420C4P2Image = Sixteens601<Rgb4, Pairs420>;

// The smallest image is a single 2 x 2 block, the area that shares one Cb and one Cr.
constexpr Checks From2x2{.minSize = {2, 2}, .block = Sampling420};

// Takes the kernel as a template argument, so that an export only has to name its kernel and,
// where they differ, its checks. The [3] in the parameters is not enforced by the language, as
// both arrays arrive as plain pointers; the caller has to supply three entries in each.
template <auto K, Checks Rules = From2x2>
Status ToPlanes(const uint8_t* src, int srcStep, uint8_t* const dst[3], const int dstStep[3],
                ImageSize roiSize) {
  // Rules has to be handed on explicitly, because ConvertImage has default checks and would
  // compile without it.
  return ConvertImage<K, Rules>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The default checks differ from those of ToPlanes, so an export that needs From2x2 has to say so.
template <auto K, Checks Rules = WholeBlocksOf420>
Status ToPairs(const uint8_t* src, int srcStep, uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
               int dstCbCrStep, ImageSize roiSize) {
  // Both destination pointers have the same type, and so do the steps. An exchange of luma and
  // chroma here would compile and write each to the wrong plane.
  return ConvertImage<K, Rules>({src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

}  // namespace

// Writes Y, Cb and Cr to dst[0], dst[1] and dst[2], each with its own step.
Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420C3P3Image<Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420AC4P3Image<Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

// Differs from the 601 export above only in the coefficient set, for the body and the tail alike.
Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420Csc709C3P3Image<Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420Csc709AC4P3Image<Planes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                    uint8_t* const dst[3], const int dstStep[3],
                                                    ImageSize roiSize) {
  // Black shows the limit at work: its luma sum is 0, (0 + 64) >> 7 gives 0, and Limited raises
  // that to 1. Without a luma offset, such values do reach the reserved codes.
  return ToPlanes<BgrToYCbCr420Hdtv709AC4P3Image>(src, srcStep, dst, dstStep, roiSize);
}

// The samples are the same as those of the YCbCr export for this source; dst[1] receives Cr and
// dst[2] Cb.
Status OVK_CALL ovkiBGRToYCrCb420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420C3P3Image<CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420AC4P3Image<CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420Csc709C3P3Image<CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

// The AC4 counterpart of the export above, with the same matrix, split and exchanged planes.
Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize) {
  return ToPlanes<BgrToYCbCr420Csc709AC4P3Image<CrCbPlanes420>>(src, srcStep, dst, dstStep,
                                                                roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ToPlanes<RgbToYCbCr420AC4P3Image<CrCbPlanes420>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  // Names its own checks instead of the default From2x2, so it must not be folded into the plain
  // ToPlanes calls above.
  return ToPlanes<RgbToYCbCr420C3P3Image, WholeBlocksOf420PlanesAfterSize>(src, srcStep, dst,
                                                                           dstStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                  int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                  ImageSize roiSize) {
  // From2x2 is named because the default of ToPairs is another rule. Dropping it would still
  // compile, but the export would then check sizes as the 601 exports do.
  return ToPairs<BgrToYCbCr420Csc709C3P2Image, From2x2>(src, srcStep, dstY, dstYStep, dstCbCr,
                                                        dstCbCrStep, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                   int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                   ImageSize roiSize) {
  return ToPairs<BgrToYCbCr420Csc709AC4P2Image, From2x2>(src, srcStep, dstY, dstYStep, dstCbCr,
                                                         dstCbCrStep, roiSize);
}

// This and the 601 exports after it rely on the default checks of ToPairs.
Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<BgrToYCbCr420C3P2Image>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                         roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                            int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                            ImageSize roiSize) {
  return ToPairs<BgrToYCbCr420AC4P2Image>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                          roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<RgbToYCbCr420C3P2Image>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                         roiSize);
}

// The C4 source is read with the same layout as an AC4 one, so its fourth channel is ignored too.
Status OVK_CALL ovkiRGBToYCbCr420_8u_C4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize) {
  return ToPairs<RgbToYCbCr420C4P2Image>(src, srcStep, dstY, dstYStep, dstCbCr, dstCbCrStep,
                                         roiSize);
}

}  // namespace ovk
