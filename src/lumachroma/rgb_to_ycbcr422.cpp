// RGB and BGR to YCbCr 4:2:2 and YCrCb 4:2:2.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/encode_pair_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

constexpr ForwardMatrix Bt601 = CoefSet601::ForwardQ16;

// The pair-sum kernels: truncated luma in the groups; in the pairs after them, the first luma of a
// pair is rounded and the second is not. Chroma is exact throughout.
using PairSumGroups = EncodePairsTruncatedLuma<Bt601>;
using PairSumPairs =
    EncodePairsQ16<Bt601, LumaHalfQ16, LumaOffset * OneQ16, PairChromaHalf, PairChromaHalf>;

template <class From, class To>
constexpr auto PairSumRow = EncodeRow422<From, To, PairSumGroups, GroupsOf<8>, PairSumPairs>;

// The product kernels: products floored one by one in the groups, chroma rounded by an eighth.
using ProductGroups = EncodePairsScaled<CoefSet601::LumaQ15, LumaHalfQ7, Bt601,
                                        Products::FlooredMagnitudes, 5, ChromaEighthQ6, 6>;
using ProductPairs =
    EncodePairsQ16<Bt601, LumaHalfQ16, LumaHalfQ16, PairChromaEighth, PairChromaEighth>;

template <class From, class To, class LoneTo = To>
constexpr auto ProductRow =
    EncodeRow422<From, To, ProductGroups, ThirtyTwosThenEight, ProductPairs, ProductPairs, LoneTo>;

constexpr Checks PairsOnly{.minSize = {2, 1}, .block = Sampling422};

}  // namespace

Status OVK_CALL ovkiRGBToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairSumRow<Rgb3, YCbCr422>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairSumRow<RgbPlanes, YCbCr422>, PlanesAfterSize>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairSumRow<Rgb3, YCrCb422>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCrCb422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<PairSumRow<RgbPlanes, YCrCb422>, PlanesAfterSize>({src, srcStep},
                                                                       {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ConvertRows<ProductRow<Rgb3, Planes422>, PairsOnly>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertRows<ProductRow<Bgr3, YCbCr422>, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize) {
  return ConvertRows<ProductRow<Bgr4, YCbCr422>, FromTwoColumns>({src, srcStep}, {dst, dstStep},
                                                                 roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ConvertRows<ProductRow<Bgr3, Planes422, LumaPlane>, FromTwoColumns>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  return ConvertRows<ProductRow<Bgr4, Planes422, LumaPlane>, FromTwoColumns>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
