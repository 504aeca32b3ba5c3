// RGB and BGR to and from YCoCg, in the plain form.

#include "linear/ycocg.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace linear;

// The 8-bit planes hold Co and Cg plus 128, and the colour side is R, G, B.
using Rgb8 = C3<uint8_t>;
using Planes8 = YCoCgPlanes<uint8_t>;

// The Co or Cg of +32768 that 16-bit planes cannot hold saturates to 32767, in every column.
using Saturating = WideningAndSaturating<PlainForward>;

}  // namespace

// Pure red (255, 0, 0) gives Y = 257 >> 2 = 64, Co = 128 and Cg = -253 >> 2 = -64. With the offset
// of 128 the planes receive 64, 255 (limited from 256) and 64.
Status OVK_CALL ovkiRGBToYCoCg_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                        int dstStep, ImageSize roiSize) {
  return YCoCgImage<PlainForwardOffset, SizeTested, Rgb8, Planes8>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

// The offset is taken off in 16-bit lanes before the transform. Planes 64, 255, 64 become Y 64, Co
// 127, Cg -64 and give back (255, 0, 1), so pure red returns with a blue of 1. The size is not
// tested here, unlike in the forward function.
Status OVK_CALL ovkiYCoCgToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize) {
  return YCoCgImage<PlainInverseOffset, SizeUntested, Planes8, Rgb8>({src, srcStep}, {dst, dstStep},
                                                                     roiSize);
}

// No offset and no limiting: from bytes, Co and Cg run from -127 to 128, which 16-bit planes hold
// as they are.
Status OVK_CALL ovkiBGRToYCoCg_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3],
                                           int dstStep, ImageSize roiSize) {
  return YCoCgImage<Widening<PlainForward>, SizeTested, Bgr3<uint8_t>, WideYCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCoCg_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3],
                                           int dstStep, ImageSize roiSize) {
  return YCoCgImage<Widening<PlainForward>, SizeTested, Bgr4<uint8_t>, WideYCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// The sums wrap in 16 bits first and are limited to 0..255 afterwards. Y 250, Co 20, Cg -10 gives
// R = 280, stored as 255, but Y 32767 with Co 1 and Cg 0 wraps to -32768 and stores R as 0.
Status OVK_CALL ovkiYCoCgToBGR_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return YCoCgImage<ToBytes<PlainInverse>, SizeUntested, WideYCoCgPlanes<int16_t>, Bgr3<uint8_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// The alpha travels in the destination image, not through the transform, so it is stored as given.
Status OVK_CALL ovkiYCoCgToBGR_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha) {
  return YCoCgImage<ToBytes<PlainInverse>, SizeUntested, WideYCoCgPlanes<int16_t>,
                    Bgr4SetAlpha<uint8_t>>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

// The 32-bit planes need no saturation: R = 32767 with B = -32768 gives Co = 65536 >> 1 = 32768.
// The 4-byte samples also send this through StreamedImage, where each row decides by its addresses
// and width how it is written.
Status OVK_CALL ovkiSBGRToYCoCg_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3],
                                             int dstStep, ImageSize roiSize) {
  return YCoCgImage<To32<PlainForward>, SizeTested, Pixels16<Bgr3<int16_t>>, Planes32>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// An empty size converts nothing and returns StatusOk here, whereas the three-channel function
// above tests the size.
Status OVK_CALL ovkiSBGRToYCoCg_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3],
                                             int dstStep, ImageSize roiSize) {
  return YCoCgImage<To32<PlainForward>, SizeUntested, Pixels16<Bgr4<int16_t>>, Planes32>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// The transform runs in 32-bit lanes and only the result is narrowed. Cg can reach the limit too:
// G = 32767 with R = B = -32768 gives 131072 >> 2 = 32768, stored as 32767.
Status OVK_CALL ovkiSBGRToYCoCg_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3],
                                          int dstStep, ImageSize roiSize) {
  return YCoCgImage<Saturating, SizeTested, Bgr3<int16_t>, YCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiSBGRToYCoCg_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3],
                                          int dstStep, ImageSize roiSize) {
  return YCoCgImage<Saturating, SizeTested, Bgr4<int16_t>, YCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// `false` cuts the planes to their low 16 bits before the transform, which is valid because
// PlainInverse only adds and subtracts. Results wrap instead of saturating: Y 32767, Co 1, Cg 0
// stores R as -32768.
Status OVK_CALL ovkiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst,
                                             int dstStep, ImageSize roiSize) {
  return YCoCgImage<From32<PlainInverse, false>, SizeTested, Planes32, Pixels16<Bgr3<int16_t>>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst,
                                             int dstStep, ImageSize roiSize, int16_t alpha) {
  return YCoCgImage<From32<PlainInverse, false>, SizeTested, Planes32,
                    Pixels16<Bgr4SetAlpha<int16_t>>>({src, srcStep}, {dst, dstStep, alpha},
                                                     roiSize);
}

// The sums wrap in the samples' own lanes, so the pixels equal those of the 32-bit function
// whenever the planes agree in their low 16 bits.
Status OVK_CALL ovkiYCoCgToSBGR_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize) {
  return YCoCgImage<InPlace<PlainInverse>, SizeUntested, YCoCgPlanes<int16_t>, Bgr3<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// This one tests the size, while the three-channel function above does not.
Status OVK_CALL ovkiYCoCgToSBGR_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, int16_t alpha) {
  return YCoCgImage<InPlace<PlainInverse>, SizeTested, YCoCgPlanes<int16_t>, Bgr4SetAlpha<int16_t>>(
      {src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

}  // namespace ovk
