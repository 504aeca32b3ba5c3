// BGR to and from YCoCg, in the lifting form: each forward function and the inverse of its pair
// give back every input exactly.

#include "frame/exports.h"
#include "linear/ycocg.h"

namespace ovk {

using namespace linear;

// 8-bit samples through 16-bit planes.

Status OVK_CALL ovkiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* src, int srcStep,
                                               int16_t* const dst[3], int dstStep,
                                               ImageSize roiSize) {
  // For R 200, G 100, B 51: Co = 149, t = 51 + 74 = 125, Cg = -25 and Y = 125 - 13 = 112. The
  // inverse finds t = 112 + 13 = 125, G = 100, B = 125 - 74 = 51 and R = 200. Co and Cg span
  // -255..255, which is why the planes are 16 bits wide.
  return YCoCgImage<Widening<LiftForward>, SizeTested, Bgr3<uint8_t>, WideYCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* src, int srcStep,
                                               int16_t* const dst[3], int dstStep,
                                               ImageSize roiSize) {
  return YCoCgImage<Widening<LiftForward>, SizeTested, Bgr4<uint8_t>, WideYCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// Every step wraps in 16 bits, and R is formed from B before B is limited.
Status OVK_CALL ovkiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Planes that no forward call produced show the order: Y 0, Co 20, Cg 0 gives B = -10 and R =
  // -10 + 20 = 10. B is stored as 0, yet R stays 10 rather than 20.
  return YCoCgImage<ToBytes<LiftInverse>, SizeUntested, WideYCoCgPlanes<int16_t>, Bgr3<uint8_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// The planes carry no fourth channel, so a round trip from C4 restores only B, G and R, and the
// caller supplies the alpha again.
Status OVK_CALL ovkiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize,
                                               uint8_t alpha) {
  return YCoCgImage<ToBytes<LiftInverse>, SizeUntested, WideYCoCgPlanes<int16_t>,
                    Bgr4SetAlpha<uint8_t>>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

// 16-bit samples through 32-bit planes. The inverse shifts the whole 32-bit Co and Cg and keeps the
// low 16 bits of B, G and R.

Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* src, int srcStep,
                                                 int32_t* const dst[3], int dstStep,
                                                 ImageSize roiSize) {
  // Co and Cg reach 65535 in either direction, one bit more than int16_t holds, so the 32-bit
  // planes keep them whole.
  return YCoCgImage<To32<LiftForward>, SizeTested, Pixels16<Bgr3<int16_t>>, Planes32>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* src, int srcStep,
                                                 int32_t* const dst[3], int dstStep,
                                                 ImageSize roiSize) {
  return YCoCgImage<To32<LiftForward>, SizeUntested, Pixels16<Bgr4<int16_t>>, Planes32>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// `true` keeps the transform in 32 bits, because a shift moves bit 16 into the low half. With R
// 32767, G 0, B -32768 the planes are Y -1, Co 65535, Cg 1, and B = -1 - 32767 = -32768. Cutting
// Co to 16 bits first would make it -1, and B would come out as 0.
Status OVK_CALL ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const src[3], int srcStep,
                                                 int16_t* dst, int dstStep, ImageSize roiSize) {
  return YCoCgImage<From32<LiftInverse, true>, SizeUntested, Planes32, Pixels16<Bgr3<int16_t>>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const src[3], int srcStep,
                                                 int16_t* dst, int dstStep, ImageSize roiSize,
                                                 int16_t alpha) {
  return YCoCgImage<From32<LiftInverse, true>, SizeUntested, Planes32,
                    Pixels16<Bgr4SetAlpha<int16_t>>>({src, srcStep}, {dst, dstStep, alpha},
                                                     roiSize);
}

// 16-bit samples through 16-bit planes, every step modulo 2^16.

Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* src, int srcStep,
                                              int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize) {
  // The same pixel wraps here to Co = -1, t = 32767, Cg = -32767 and Y = 16383, which differs from
  // the 32-bit planes even in the low bits. Planes from this function therefore need the 16s
  // inverse below, not the 32s one.
  return YCoCgImage<InPlace<LiftForward>, SizeUntested, Bgr3<int16_t>, YCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* src, int srcStep,
                                              int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize) {
  return YCoCgImage<InPlace<LiftForward>, SizeUntested, Bgr4<int16_t>, YCoCgPlanes<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// Both directions shift the same wrapped Co and Cg, so every step cancels: t = 16383 + 16384 =
// 32767, G = 0, B = 32768 wrapped to -32768, and R = -32769 wrapped to 32767. Saturating
// arithmetic would break this.
Status OVK_CALL ovkiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const src[3], int srcStep,
                                              int16_t* dst, int dstStep, ImageSize roiSize) {
  return YCoCgImage<InPlace<LiftInverse>, SizeUntested, YCoCgPlanes<int16_t>, Bgr3<int16_t>>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// Only the three colour channels take part in the wrapping steps; the alpha is stored unchanged.
Status OVK_CALL ovkiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const src[3], int srcStep,
                                              int16_t* dst, int dstStep, ImageSize roiSize,
                                              int16_t alpha) {
  return YCoCgImage<InPlace<LiftInverse>, SizeUntested, YCoCgPlanes<int16_t>,
                    Bgr4SetAlpha<int16_t>>({src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

}  // namespace ovk
