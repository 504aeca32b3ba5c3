/* RGB and BGR to and from YCoCg. Include ovkcc.h; see also linear.h.
 *
 * The planar side is three planes, Y, Co, Cg, sharing one step. Steps are in bytes and not checked.
 * Alpha in a C4 source takes no part; a C4 destination receives `alpha` in every pixel. Returns
 * StatusOk or StatusNullPointer (a null image, plane array or plane). Functions marked "sized"
 * return StatusBadSize for a width or height below 1; the others then write nothing and return
 * StatusOk. Integer arithmetic only; x >> n is the floor of x / 2^n.
 *
 * Plain form: Y = (R + 2G + B + 2) >> 2, Co = (R - B + 1) >> 1, Cg = (2G - R - B + 2) >> 2, and
 * back R = Y + Co - Cg, G = Y + Cg, B = Y - Co - Cg. A round trip may lose a unit.
 */
#ifndef OVKCC_LINEAR_YCOCG_H
#define OVKCC_LINEAR_YCOCG_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* R, G, B bytes; 8-bit planes hold Co + 128 and Cg + 128, the one value of 256 held to 255. The
 * inverse limits R, G, B to 0..255. The forward function is sized. */
Status OVK_CALL ovkiRGBToYCoCg_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize);

/* B, G, R bytes and 16-bit planes; both forward functions are sized. The inverse forms its sums in
 * 16-bit arithmetic, which wraps, and then limits them to 0..255. */
Status OVK_CALL ovkiBGRToYCoCg_8u16s_C3P3R(const uint8_t* src, int srcStep, int16_t* const dst[3],
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCoCg_8u16s_C4P3R(const uint8_t* src, int srcStep, int16_t* const dst[3],
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToBGR_16s8u_P3C3R(const int16_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToBGR_16s8u_P3C4R(const int16_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);

/* Signed 16-bit B, G, R, used as they are. 32-bit planes hold the exact values; the inverse keeps
 * the low 16 bits of each sum. 16-bit planes hold them too, except that a Co or Cg of 32768 is
 * stored as 32767; that inverse wraps. Sized: 16s32s_C3P3R, 32s16s_P3C3R, 32s16s_P3C4R,
 * 16s_C3P3R, 16s_C4P3R, 16s_P3C4R. Rows of 32-bit planes whose four row addresses are multiples of
 * 16 and whose width is a multiple of 8 are written with streaming stores. */
Status OVK_CALL ovkiSBGRToYCoCg_16s32s_C3P3R(const int16_t* src, int srcStep, int32_t* const dst[3],
                                             int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiSBGRToYCoCg_16s32s_C4P3R(const int16_t* src, int srcStep, int32_t* const dst[3],
                                             int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiSBGRToYCoCg_16s_C3P3R(const int16_t* src, int srcStep, int16_t* const dst[3],
                                          int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiSBGRToYCoCg_16s_C4P3R(const int16_t* src, int srcStep, int16_t* const dst[3],
                                          int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const src[3], int srcStep, int16_t* dst,
                                             int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const src[3], int srcStep, int16_t* dst,
                                             int dstStep, ImageSize roiSize, int16_t alpha);
Status OVK_CALL ovkiYCoCgToSBGR_16s_P3C3R(const int16_t* const src[3], int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_16s_P3C4R(const int16_t* const src[3], int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, int16_t alpha);

/* Reversible (lifting) form, B, G, R order:
 *   Co = R - B, t = B + (Co >> 1), Cg = G - t, Y = t + (Cg >> 1)
 *   t = Y - (Cg >> 1), G = Cg + t, B = t - (Co >> 1), R = B + Co
 * Each forward function and the inverse of its pair give back every pixel exactly: bytes through
 * 16-bit planes; 16-bit samples through 32-bit planes; and 16-bit samples through 16-bit planes,
 * which hold the lifting results modulo 2^16. The 16s8u inverse wraps in 16 bits and limits B, G, R
 * to 0..255 at the end. Sized: Rev_8u16s_C3P3R, Rev_8u16s_C4P3R, Rev_16s32s_C3P3R. Rows of 32-bit
 * planes stream as above. */
Status OVK_CALL ovkiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* src, int srcStep,
                                               int16_t* const dst[3], int dstStep,
                                               ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* src, int srcStep,
                                               int16_t* const dst[3], int dstStep,
                                               ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize,
                                               uint8_t alpha);
Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* src, int srcStep,
                                                 int32_t* const dst[3], int dstStep,
                                                 ImageSize roiSize);
Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* src, int srcStep,
                                                 int32_t* const dst[3], int dstStep,
                                                 ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const src[3], int srcStep,
                                                 int16_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const src[3], int srcStep,
                                                 int16_t* dst, int dstStep, ImageSize roiSize,
                                                 int16_t alpha);
Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* src, int srcStep,
                                              int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize);
Status OVK_CALL ovkiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* src, int srcStep,
                                              int16_t* const dst[3], int dstStep,
                                              ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const src[3], int srcStep,
                                              int16_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const src[3], int srcStep,
                                              int16_t* dst, int dstStep, ImageSize roiSize,
                                              int16_t alpha);

#ifdef __cplusplus
}
#endif

#endif
