// 4:2:2 to 4:2:0 and 4:1:1 by keeping samples: the chroma of the upper row of each pair of rows, or
// of every other pair of pixels.

#include "chromalayout/checks.h"
#include "chromalayout/relayout.h"
#include "frame/convert.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace chromalayout;
using enum ChromaOrder;
using enum StreamRule;

using Pairs420CrCb = Planes2<Sampling420, CrCb>;
using Planes420CrCb = Planes3<Sampling420, CrCb>;

// Each constant fixes one pair of layouts, and the exports below differ only in the constant and
// the size check they choose. They are constexpr because ConvertImage takes the kernel as a
// template argument, which has to be known at compile time.
constexpr auto YCbCrToPairs420 = Kernel<PackedYCbCr422, Pairs420>;
// Same source bytes as above, but the destination layout puts Cr first in each chroma pair.
constexpr auto YCbCrToCrCbPairs420 = Kernel<PackedYCbCr422, Pairs420CrCb>;
constexpr auto CbYCrToPairs420 = Kernel<PackedCbYCr422, Pairs420>;
constexpr auto YCbCrToPlanes420 = Kernel<PackedYCbCr422, Planes420>;
// The swap of Cb and Cr needs no step of its own: the source layout says where each lies, and the
// destination layout says where each goes.
constexpr auto YCrCbToPlanes420 = Kernel<PackedYCrCb422, Planes420>;
// With this destination order plane 1 receives Cr and plane 2 receives Cb.
constexpr auto YCbCrToCrCbPlanes420 = Kernel<PackedYCbCr422, Planes420CrCb>;
constexpr auto CbYCrToPlanes420 = Kernel<PackedCbYCr422, Planes420>;
constexpr auto CbYCrToCrCbPlanes420 = Kernel<PackedCbYCr422, Planes420CrCb>;
constexpr auto PlanesToPairs420 = Kernel<Planes422, Pairs420>;
// The third argument picks the rule for when the stores stream; kernels without one take the
// default of Kernel. A rule belongs to its pair of layouts, so it should not be carried over to a
// neighbouring kernel unmeasured.
constexpr auto PlanesToPlanes420 = Kernel<Planes422, Planes420, LargeLuma>;
constexpr auto YCbCrToPairs411 = Kernel<PackedYCbCr422, Pairs411, LargePackedTo411>;
constexpr auto YCbCrToPlanes411 = Kernel<PackedYCbCr422, Planes411>;
constexpr auto YCrCbToPlanes411 = Kernel<PackedYCrCb422, Planes411>;
constexpr auto CbYCrToPlanes411 = Kernel<PackedCbYCr422, Planes411>;
constexpr auto PlanesToPairs411 = Kernel<Planes422, Pairs411>;
// Planar 4:1:1 has a streaming rule of its own, different from that of planar 4:2:0 and from that
// of packed to pairs.
constexpr auto PlanesToPlanes411 = Kernel<Planes422, Planes411, VeryLargeLuma>;

}  // namespace

// For 6 x 4 pixels dstY receives 4 rows of 6 bytes and dstCbCr 2 rows of 6 bytes, three pairs
// each. Those chroma rows come from image rows 0 and 2; the chroma of rows 1 and 3 is not used.
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize) {
  // Drop420 cuts both sides down to even numbers: 7 x 5 is converted as 6 x 4, leaving the last
  // column and row of the destination unwritten. A width or height of 1 fails the minimum instead
  // of being rounded to nothing.
  return ConvertImage<YCbCrToPairs420, Drop420>({src, srcStep},
                                                {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCrCb, int dstCrCbStep,
                                                ImageSize roiSize) {
  return ConvertImage<YCbCrToCrCbPairs420, Drop420>(
      {src, srcStep}, {dstY, dstYStep, dstCrCb, dstCrCbStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize) {
  return ConvertImage<CbYCrToPairs420, Drop420>({src, srcStep},
                                                {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

// For 6 x 4 pixels dst[0] receives 6 x 4 bytes, and dst[1] and dst[2] receive 3 x 2 bytes each.
// Each plane has its own step, at the same index as its pointer.
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<YCbCrToPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<YCrCbToPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The caller's dst[1] is the Cr plane here and dst[2] the Cb plane, the reverse of the export
// above.
Status OVK_CALL ovkiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<YCbCrToCrCbPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<CbYCrToPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<CbYCrToCrCbPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The two source chroma planes are interleaved into one here, so a chroma row of the destination
// is as many bytes wide as a luma row, while each source chroma row is half that.
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<PlanesToPairs420, Drop420>({src, srcStep},
                                                 {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return ConvertImage<PlanesToPlanes420, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

// 4:1:1 keeps every row and thins the chroma across only. Eight pixels carry four chroma pairs in
// the source and two in the destination, so a row of dstCbCr takes 4 bytes, and dstCbCr has as
// many rows as dstY.
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize) {
  // The width is cut to a multiple of 4, so 10 is converted as 8, and a width of 3 fails the
  // minimum. This check leaves the height untested.
  return ConvertImage<YCbCrToPairs411, Drop411AnyHeight>(
      {src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  // Unlike the other 4:1:1 exports this one also requires a height of at least 1. Giving them all
  // one check would change which sizes callers see refused.
  return ConvertImage<YCbCrToPlanes411, Drop411>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<YCrCbToPlanes411, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<CbYCrToPlanes411, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<PlanesToPairs411, Drop411AnyHeight>(
      {src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

// For a width of 8 each chroma row shrinks from 4 bytes to 2, and the luma row stays at 8.
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return ConvertImage<PlanesToPlanes411, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
