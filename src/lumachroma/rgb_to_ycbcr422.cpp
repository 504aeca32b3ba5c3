// RGB and BGR to YCbCr 4:2:2 and YCrCb 4:2:2.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

// Used with a shift of 17 for chroma: 16 for the scale of the weights and one more because the
// samples are sums of two. Two samples of 100 give 200 w >> 17, the same as 100 w >> 16.
constexpr ForwardMatrix Bt601 = CoefSet601::ForwardQ16;

// The pair-sum kernels: truncated luma in the groups; in the pairs after them, the first luma of a
// pair is rounded and the second is not. Chroma is exact throughout.
constexpr ExactBiases RoundedFirstLuma{LumaHalfQ16, OffsetPlus(LumaOffset, 16), PairChromaHalf,
                                       PairChromaHalf};
// Only the luma members are set, since LumaAndChroma takes its chroma from the exact form. The
// bias holds the offset and no fraction: a sum of 511/256 above it gives 1, not 2.
constexpr Finishes TruncatedQ8{.lumaBias = OffsetPlus(LumaOffset, 8), .lumaShift = 8};
using PairSumGroups =
    Encode422<LumaAndChroma<EncodeScaled<Bt601, Products::FlooredMagnitudes, TruncatedQ8>,
                            EncodeExact<Bt601, RoundedFirstLuma, 17>>>;
using PairSumPairs = Encode422<EncodeExact<Bt601, RoundedFirstLuma, 17>>;

// The split shows in the luma. With a fraction of 0.6, both pixels of a pair are cut down in the
// groups, while in the pairs after them the first goes up and the second is still cut down.
template <class From, class To>
constexpr auto PairSumRow = EncodeRow422<From, To, PairSumGroups, GroupsOf<8>, PairSumPairs>;

// The product kernels: products floored one by one in the groups, chroma rounded by an eighth.
constexpr Finishes EighthQ6{OffsetPlus(LumaOffset, 7, 2), 7, 5, OffsetPlus(ChromaOffset, 6, 8), 6};
using ProductGroups =
    Encode422<EncodeScaled<CoefSet601::ForwardQ15Q16, Products::FlooredMagnitudes, EighthQ6>>;
using ProductPairs = Encode422<EncodeExact<
    Bt601, ExactBiases{LumaHalfQ16, LumaHalfQ16, PairChromaEighth, PairChromaEighth}, 17>>;

// LoneTo is the layout for a last column without a partner. It is separate from To so that such a
// column can be stored differently from whole pairs.
template <class From, class To, class LoneTo = To>
constexpr auto ProductRow =
    EncodeRow422<From, To, ProductGroups, GroupsOfThen<32, 8>, ProductPairs, ProductPairs, LoneTo>;

// These four are row kernels, to be run by ConvertRows. The ones below are wrapped in EachRow and
// go to ConvertImage instead.
constexpr auto RgbToYCbCr422C3C2Row = PairSumRow<Rgb3, YCbCr422>;
constexpr auto RgbToYCbCr422P3C2Row = PairSumRow<RgbPlanes, YCbCr422>;
// Only the order of the chroma bytes differs from the YCbCr rows; the arithmetic is shared.
constexpr auto RgbToYCrCb422C3C2Row = PairSumRow<Rgb3, YCrCb422>;
constexpr auto RgbToYCrCb422P3C2Row = PairSumRow<RgbPlanes, YCrCb422>;
// From the same RGB pixels, the planar output can differ from the packed one: a chroma fraction of
// 0.6 goes up with the half of the pair-sum kernel, but stays down with the eighth used here, as
// 0.6 + 0.125 is below 1.
constexpr auto RgbToYCbCr422C3P3Image = EachRow<ProductRow<Rgb3, Planes422>>;
constexpr auto BgrToYCbCr422C3C2Image = EachRow<ProductRow<Bgr3, YCbCr422>>;
constexpr auto BgrToYCbCr422AC4C2Image = EachRow<ProductRow<Bgr4, YCbCr422>>;
// With LumaPlane for the lone column, an odd last pixel stores its luma and leaves the chroma
// planes alone.
constexpr auto BgrToYCbCr422C3P3Image = EachRow<ProductRow<Bgr3, Planes422, LumaPlane>>;
constexpr auto BgrToYCbCr422AC4P3Image = EachRow<ProductRow<Bgr4, Planes422, LumaPlane>>;

// One row is enough, since chroma is shared between columns only.
constexpr Checks PairsOnly{.minSize = {2, 1}, .block = Sampling422};

}  // namespace

Status OVK_CALL ovkiRGBToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCbCr422C3C2Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  // The three source planes share the single srcStep, so they must have the same row pitch.
  return ConvertRows<RgbToYCbCr422P3C2Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCrCb422C3C2Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<RgbToYCrCb422P3C2Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep},
                                                            roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  // The stricter PairsOnly goes with a kernel that has no separate layout for a lone column.
  return ConvertImage<RgbToYCbCr422C3P3Image, PairsOnly>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  // The BGR exports take FromTwoColumns in place of PairsOnly, whether their output is packed or
  // planar.
  return ConvertImage<BgrToYCbCr422C3C2Image, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize) {
  return ConvertImage<BgrToYCbCr422AC4C2Image, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                               roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  // Each destination plane has its own step, as the chroma planes are half as wide as luma.
  return ConvertImage<BgrToYCbCr422C3P3Image, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                              roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<BgrToYCbCr422AC4P3Image, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                               roiSize);
}

}  // namespace ovk
