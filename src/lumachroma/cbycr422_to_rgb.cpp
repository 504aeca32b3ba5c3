// CbYCr 4:2:2 to RGB and BGR, with BT.601 or, for RGB in 16..235, BT.709.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/decode_forms.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

using SignedF13 =
    DecodeScaled<CoefSet601::InverseF13, 13, Finish::Round, GreenTerms::NegativeAndAdded>;
// Luma passes unscaled; only the colour differences are added.
using HdtvQ4 =
    DecodeScaled<CoefSet709Hdtv::InverseF13, 13, Finish::Round, GreenTerms::NegativeAndAdded>;

// Body and Pairs have to belong to the same colour matrix and luma offset, since both decode
// pixels of the same kind of image; even so they round differently.
template <class To, class Body, class Pairs>
constexpr auto PairRow = DecodeRow422<CbYCr422, To, Body, GroupsOf<8>, Pairs>;

constexpr auto CbYCr422ToBgrC2C4Image =
    EachRow<PairRow<Bgr4SetAlpha, SignedF13, SecondReference601>>;
// HdtvQ4 floors each product, while the exact form shifts once, so they can differ by one. For Y =
// 100, Cb = 123, Cr = 131, green is (1600 + 8 - 23 + 14) >> 4 = 99 in HdtvQ4 but 100 in
// ReferenceHdtv709. Swapping the forms changes results.
constexpr auto CbYCr422ToBgrHdtvC2C3Image = EachRow<PairRow<Bgr3, HdtvQ4, ReferenceHdtv709>>;
constexpr auto CbYCr422ToBgrHdtvC2C4Image =
    EachRow<PairRow<Bgr4SetAlpha, HdtvQ4, ReferenceHdtv709>>;

}  // namespace

Status OVK_CALL ovkiCbYCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  // F12 is not interchangeable with the SignedF13 of the four-channel BGR conversion: neutral Y =
  // 80 gives (596 + 4) >> 3 = 75 here and (1191 + 8) >> 4 = 74 there.
  return ConvertRows<PairRow<Rgb3, F12, SecondReference601>>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiCbYCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertImage<CbYCr422ToBgrC2C4Image>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

// The luma offset is 0 and the luma weight one, so with neutral chroma Y = 16 stays 16 and 235
// stays 235, not stretched to 0..255.
Status OVK_CALL ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize) {
  return ConvertImage<CbYCr422ToBgrHdtvC2C3Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize, uint8_t alpha) {
  return ConvertImage<CbYCr422ToBgrHdtvC2C4Image>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

}  // namespace ovk
