// YCbCr 4:2:2 and YCrCb 4:2:2 to RGB, BGR and gray.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/decode_forms.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

// On the raw samples with the offsets folded, less 57, 14 and 13 units of 2^-16: white gives 254.
using FoldedQ16 = DecodeQ16<CoefSet601::InverseQ16, ChannelBiases{-57, -14, -13}>;
using TruncatedQ12 = DecodeScaled<CoefSet601::ThirdInverseF12, 12, Finish::Truncate>;
using FoldedQ12 = DecodeFolded<CoefSet601::SecondInverseF12, CoefSet601::ThirdFoldedF12>;

// Groups of 16, then one of 8: every group starts at a multiple of 8.
template <class From, class To, class Body, class Pairs>
constexpr auto PairRow = DecodeRow422<From, To, Body, GroupsOf<8>, Pairs>;

// Groups of 8, then one of 4, then a scalar pair.
template <class From>
constexpr auto PlanesRow = DecodeRow422<From, RgbPlanes, TruncatedF13, GroupsOf<4>, FoldedQ16>;

// Passes the first vector of the triple through and ignores the two chroma vectors. No offset or
// gain is applied, so gray is the stored luma itself: a Y of 16 stays 16 and one of 235 stays 235,
// with no stretch to full range.
struct LumaOnly {
  U8x16 operator()(const Triple<U8x16>& pixels) const { return pixels[0]; }
};

// FoldedQ12 does the columns that fill groups, and Reference601 the pairs left over. A row of 30
// pixels goes 16, then 8, by FoldedQ12, and its last 6 as three pairs by Reference601. The two
// forms may round differently, so moving the split can change output bytes near the end of a row.
constexpr auto YCbCr422ToRgbC2C4Row = PairRow<YCbCr422, Rgb4SetAlpha, FoldedQ12, Reference601>;
// Wrapped in EachRow because its entry point hands it to ConvertImage, which takes a kernel for
// the whole image, not for one row. Its forms also differ from the RGB row above: the body
// truncates and the pairs use the biased FoldedQ16, so swapping red and blue of one output need
// not give the other.
constexpr auto YCbCr422ToBgrC2C4Image =
    EachRow<PairRow<YCbCr422, Bgr4SetAlpha, TruncatedQ12, FoldedQ16>>;
// The four YCrCb rows share one body and one pair form with YCbCr422ToRgbC2C4Row. Just the chroma
// order of the source and the channel layout of the destination vary, so a change of arithmetic in
// one of them breaks the agreement between them.
constexpr auto YCrCb422ToBgrC2C3Row = PairRow<YCrCb422, Bgr3, FoldedQ12, Reference601>;
constexpr auto YCrCb422ToBgrC2C4Row = PairRow<YCrCb422, Bgr4SetAlpha, FoldedQ12, Reference601>;
constexpr auto YCrCb422ToRgbC2C3Row = PairRow<YCrCb422, Rgb3, FoldedQ12, Reference601>;
constexpr auto YCrCb422ToRgbC2C4Row = PairRow<YCrCb422, Rgb4SetAlpha, FoldedQ12, Reference601>;
// Planar output uses the narrower split: a row of 14 pixels goes 8, then 4, by TruncatedF13, and
// the last 2 as a scalar pair by FoldedQ16.
constexpr auto YCbCr422ToRgbC2P3Row = PlanesRow<YCbCr422>;
constexpr auto YCrCb422ToRgbC2P3Row = PlanesRow<YCrCb422>;
constexpr auto YCbCr422ToRgbC2P3Image = EachRow<YCbCr422ToRgbC2P3Row>;
constexpr auto YCrCb422ToRgbC2P3Image = EachRow<YCrCb422ToRgbC2P3Row>;
// Goes through MapRow instead of DecodeRow422: luma has a sample for each pixel, so there are no
// pairs to decode and no separate form for the end of the row.
constexpr auto YCbCr422ToGrayRow = MapRow<YCbCr422, C1<uint8_t>, LumaOnly>;

// For the planar sources. At least two columns and one row are required, and a width that is not a
// whole number of chroma pairs loses its odd column: a width of 7 is converted as 6, and the
// seventh destination pixel is not written.
constexpr Checks WholePairsFromTwoColumns{
    .minSize = {2, 1}, .block = Sampling422, .remainder = Remainder::Drop};

}  // namespace

// Same forms as the RGB version below, but with FromTwoColumns in place of the default checks, so
// the two need not accept the same narrow regions.
Status OVK_CALL ovkiYCbCr422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairRow<YCbCr422, Bgr3, F12, SecondReference601>, FromTwoColumns>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairRow<YCbCr422, Rgb3, F12, SecondReference601>>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

// The alpha value travels in the destination descriptor beside the pointer and step, so the kernel
// keeps the same shape as those without alpha, and the Bgr4SetAlpha layout puts it in each pixel.
Status OVK_CALL ovkiYCbCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertImage<YCbCr422ToBgrC2C4Image, FromTwoColumns>({src, srcStep}, {dst, dstStep, alpha},
                                                              roiSize);
}

Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertRows<YCbCr422ToRgbC2C4Row>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

// The three destination planes share one step, as they all have full resolution. PlanesAfterSize
// sets when the plane pointers are checked relative to the size, which decides the status of a
// call where both are bad.
Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           int dstStep, ImageSize roiSize) {
  return ConvertImage<YCbCr422ToRgbC2P3Image, PlanesAfterSize>({src, srcStep}, {dst, dstStep},
                                                               roiSize);
}

// Each source plane brings its own step because the chroma rows hold half as many samples as the
// luma rows. The pairs at the end use FoldedQ16 where the packed C2C3 version uses
// SecondReference601, so equal samples may give different bytes there.
Status OVK_CALL ovkiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertRows<PairRow<Planes422, Bgr3, F12, FoldedQ16>, WholePairsFromTwoColumns>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertRows<PairRow<Planes422, Rgb3, F12, FoldedQ16>, WholePairsFromTwoColumns>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<YCrCb422ToBgrC2C3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertRows<YCrCb422ToBgrC2C4Row>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<YCrCb422ToRgbC2C3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertRows<YCrCb422ToRgbC2C4Row>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           int dstStep, ImageSize roiSize) {
  return ConvertImage<YCrCb422ToRgbC2P3Image, PlanesAfterSize>({src, srcStep}, {dst, dstStep},
                                                               roiSize);
}

Status OVK_CALL ovkiYCbCr422ToGray_8u_C2C1R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize) {
  return ConvertRows<YCbCr422ToGrayRow>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
