// YCbCr and YCrCb 4:2:0, in three planes or with chroma pairs, to RGB and BGR.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"

namespace ovk {
namespace {

using namespace lumachroma;

using F13Hdtv709 = DecodeScaled<CoefSet709Hdtv::InverseF13, 13>;
using Folded = DecodeFolded<CoefSet601::InverseF12, CoefSet601::FoldedF12>;
using SecondFolded = DecodeFolded<CoefSet601::SecondInverseF12, CoefSet601::SecondFoldedF12>;

using Reference709 = DecodeQ16<CoefSet709Csc::InverseQ16>;

// Wraps a per-pixel decode form in Decode420 for body and tail alike, so the kernels below name
// only the form. The result comes from MapRowPairs and is thus an image kernel: it must not be
// passed through EachRowPair again, even where its name ends in RowPair.
template <class Planes, class Pixels, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto Kernel = MapRowPairs<Planes, Pixels, Decode420<Body>, BodyWidth, Decode420<Tail>>;

// The columns that the groups leave over take Reference601, so where a pixel stands in its row
// decides which arithmetic it gets.
template <class Pixels>
constexpr auto F12Kernel = Kernel<Planes420, Pixels, F12, GroupsOfThen<16, 8>, Reference601>;
// With no split and no tail, Folded converts every column, and a pixel's bytes do not depend on
// its position or on the width of the image.
template <class Planes, class Pixels>
constexpr auto FoldedKernel = Kernel<Planes, Pixels, Folded>;
// Built on the second pair of coefficient tables. The kernels for CrCb pairs use it and those for
// CbCr pairs use Folded, so the two families differ in arithmetic as well as in byte order, and
// one cannot stand in for the other by swapping the chroma.
template <class Planes, class Pixels>
constexpr auto SecondFoldedKernel = Kernel<Planes, Pixels, SecondFolded>;

// The planar BGR conversion with alpha is folded, while the one without alpha uses F12Kernel, so
// their colour bytes need not agree for the same source.
constexpr auto YCbCr420ToBgrP3C4RowPair = FoldedKernel<Planes420, Bgr4SetAlpha>;
// CrCbPlanes420 makes BlueFirst swap the chroma planes on loading: src[1] is read as Cr and src[2]
// as Cb, and the decode form still receives Cb first.
constexpr auto YCrCb420ToRgbP3C4RowPair =
    Kernel<CrCbPlanes420, Rgb4SetAlpha, F13, GroupsOf<8>, Reference601>;
// A row-pair kernel walks the row pairs of its image itself, so it is its image kernel too.
constexpr auto YCbCr420ToBgr709CscP3C3RowPair =
    Kernel<Planes420, Bgr3, SignedF13Csc709, GroupsOf<8>, Reference709>;
constexpr auto YCbCr420ToBgr709CscP3C3Image = YCbCr420ToBgr709CscP3C3RowPair;
// Body and tail have to stand for the same matrix, or the colours would shift at the column where
// the tail takes over. The CSC kernel above takes its coefficients from another 709 set, so the
// forms of the two must not be mixed.
constexpr auto YCbCr420ToBgr709HdtvP3C4RowPair =
    Kernel<Planes420, Bgr4SetAlpha, F13Hdtv709, GroupsOf<8>, ReferenceHdtv709>;
constexpr auto YCbCr420ToBgr709HdtvP3C4Image = YCbCr420ToBgr709HdtvP3C4RowPair;

// The RGB kernels serve aligned and unaligned rows alike, as their bytes agree.
constexpr auto YCbCr420ToBgrP2C3RowPair = FoldedKernel<Pairs420, Bgr3>;
// The alpha byte is no part of the kernel. It reaches the layout through the destination image,
// which FromPairs builds with it.
constexpr auto YCbCr420ToBgrP2C4RowPair = FoldedKernel<Pairs420, Bgr4SetAlpha>;
constexpr auto YCbCr420ToRgbP2C3RowPair = FoldedKernel<Pairs420, Rgb3>;
constexpr auto YCbCr420ToRgbP2C4RowPair = FoldedKernel<Pairs420, Rgb4SetAlpha>;
// For CrCb pairs BlueByte is 1, so the load takes Cb from the odd bytes and Cr from the even ones:
// lane 0 comes from byte 1 and lane 8 from byte 0.
constexpr auto YCrCb420ToBgrP2C3RowPair = SecondFoldedKernel<CrCbPairs420, Bgr3>;
constexpr auto YCrCb420ToBgrP2C4RowPair = SecondFoldedKernel<CrCbPairs420, Bgr4SetAlpha>;
constexpr auto YCrCb420ToRgbP2C3RowPair = SecondFoldedKernel<CrCbPairs420, Rgb3>;
constexpr auto YCrCb420ToRgbP2C4RowPair = SecondFoldedKernel<CrCbPairs420, Rgb4SetAlpha>;

// Puts the test of the image pointers after that of the size, which matters only to a call that
// fails both, as it decides which status comes back.
constexpr Checks PointersAfterSize420{.block = Sampling420, .images = When::AfterSize};

// The pack is empty for three-channel destinations and holds one byte for four-channel ones. It
// becomes the last initializer of the destination image, so one helper serves both.
template <auto K, class... Alpha>
Status FromPlanes(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst, int dstStep,
                  ImageSize roiSize, Alpha... alpha) {
  return ConvertImage<K, WholeBlocksOf420PlanesAfterSize>({src, srcStep}, {dst, dstStep, alpha...},
                                                          roiSize);
}

// The luma plane and the plane of chroma pairs come with a pointer and a step each, in that order.
// Rules stands before the pack so that a caller can name other checks and still have Alpha
// deduced.
template <auto K, Checks Rules = WholeBlocksOf420, class... Alpha>
Status FromPairs(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr, int srcCbCrStep,
                 uint8_t* dst, int dstStep, ImageSize roiSize, Alpha... alpha) {
  return ConvertImage<K, Rules>({srcY, srcYStep, srcCbCr, srcCbCrStep}, {dst, dstStep, alpha...},
                                roiSize);
}

}  // namespace

Status OVK_CALL ovkiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return FromPlanes<F12Kernel<Bgr3>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return FromPlanes<F12Kernel<Rgb3>>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha) {
  return FromPlanes<YCbCr420ToBgrP3C4RowPair>(src, srcStep, dst, dstStep, roiSize, alpha);
}

Status OVK_CALL ovkiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha) {
  return FromPlanes<YCrCb420ToRgbP3C4RowPair>(src, srcStep, dst, dstStep, roiSize, alpha);
}

Status OVK_CALL ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* dst, int dstStep, ImageSize roiSize) {
  return FromPlanes<YCbCr420ToBgr709CscP3C3Image>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* dst, int dstStep,
                                                   ImageSize roiSize, uint8_t alpha) {
  return FromPlanes<YCbCr420ToBgr709HdtvP3C4Image>(src, srcStep, dst, dstStep, roiSize, alpha);
}

// One chroma row serves two luma rows and holds a Cb and a Cr byte for every two pixels. An image
// of 640 x 480 thus reads 240 chroma rows of 640 bytes each.
Status OVK_CALL ovkiYCbCr420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return FromPairs<YCbCr420ToBgrP2C3RowPair>(srcY, srcYStep, srcCbCr, srcCbCrStep, dst, dstStep,
                                             roiSize);
}

Status OVK_CALL ovkiYCbCr420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return FromPairs<YCbCr420ToBgrP2C4RowPair>(srcY, srcYStep, srcCbCr, srcCbCrStep, dst, dstStep,
                                             roiSize, alpha);
}

Status OVK_CALL ovkiYCbCr420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return FromPairs<YCbCr420ToRgbP2C3RowPair>(srcY, srcYStep, srcCbCr, srcCbCrStep, dst, dstStep,
                                             roiSize);
}

Status OVK_CALL ovkiYCbCr420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return FromPairs<YCbCr420ToRgbP2C4RowPair>(srcY, srcYStep, srcCbCr, srcCbCrStep, dst, dstStep,
                                             roiSize, alpha);
}

Status OVK_CALL ovkiYCrCb420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return FromPairs<YCrCb420ToBgrP2C3RowPair>(srcY, srcYStep, srcCrCb, srcCrCbStep, dst, dstStep,
                                             roiSize);
}

Status OVK_CALL ovkiYCrCb420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  // The four-channel YCrCb conversions name PointersAfterSize420, while their three-channel
  // siblings and all the YCbCr ones with pairs keep the default. Bringing them into line would
  // change the status of calls with more than one bad argument.
  return FromPairs<YCrCb420ToBgrP2C4RowPair, PointersAfterSize420>(
      srcY, srcYStep, srcCrCb, srcCrCbStep, dst, dstStep, roiSize, alpha);
}

Status OVK_CALL ovkiYCrCb420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return FromPairs<YCrCb420ToRgbP2C3RowPair>(srcY, srcYStep, srcCrCb, srcCrCbStep, dst, dstStep,
                                             roiSize);
}

Status OVK_CALL ovkiYCrCb420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  // Same order of checks as in the BGR form with alpha. Only the order of the destination channels
  // differs, since both kernels are SecondFoldedKernel over CrCbPairs420.
  return FromPairs<YCrCb420ToRgbP2C4RowPair, PointersAfterSize420>(
      srcY, srcYStep, srcCrCb, srcCrCbStep, dst, dstStep, roiSize, alpha);
}

}  // namespace ovk
