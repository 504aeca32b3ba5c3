/* Colour twist: a caller's matrix applied to every pixel. Include ovkcc.h; see also linear.h.
 *
 * `twist` has three rows of three gains and an offset: destination channel c is
 *   (twist[c][3] + twist[c][0] s0) + (twist[c][2] s2 + twist[c][1] s1)
 * in single precision, rounded at each product and sum in that grouping, s0..s2 being the pixel's
 * channels in memory order. Any size from 1 x 1; steps below 1 give StatusBadStep (after the size).
 * Returns StatusOk, StatusNullPointer (a null image, plane, or matrix), StatusBadSize or
 * StatusBadStep. The IR and IP3R forms convert in place. In AC4 images the fourth sample is neither
 * read nor written. Steps are in bytes and may be odd for 16-bit images.
 */
#ifndef OVKCC_LINEAR_TWIST_H
#define OVKCC_LINEAR_TWIST_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Integer images. Results are limited to the range of the type (NaN gives its maximum) and rounded
 * to nearest, ties to even. The call sets the rounding mode to nearest when it is not, and then
 * restores the caller's SIMD control and status register bit for bit, flags included; a caller at
 * nearest finds its register as the conversion left it. */
Status OVK_CALL ovkiColorTwist32f_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize,
                                          const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_8u_P3R(const uint8_t* const src[3], int srcStep,
                                         uint8_t* const dst[3], int dstStep, ImageSize roiSize,
                                         const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep,
                                          ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                            const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_P3R(const uint16_t* const src[3], int srcStep,
                                          uint16_t* const dst[3], int dstStep, ImageSize roiSize,
                                          const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep,
                                           ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_C3R(const int16_t* src, int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_C3IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst,
                                           int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_AC4IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                            const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_P3R(const int16_t* const src[3], int srcStep,
                                          int16_t* const dst[3], int dstStep, ImageSize roiSize,
                                          const float twist[3][4]);
Status OVK_CALL ovkiColorTwist32f_16s_IP3R(int16_t* const srcDst[3], int srcDstStep,
                                           ImageSize roiSize, const float twist[3][4]);

/* Float images. Nothing is clamped; infinities and NaNs pass through the arithmetic, which runs in
 * the caller's rounding mode. The floating-point environment is not changed. ColorTwist_32f_C3R
 * writes images of more than 34992 floats with streaming stores wherever a destination row starts
 * at a multiple of 4; all is complete for any thread that synchronises with the caller. */
Status OVK_CALL ovkiColorTwist_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                       ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                        const float twist[3][4]);
Status OVK_CALL ovkiColorTwist_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                         const float twist[3][4]);
Status OVK_CALL ovkiColorTwist_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                       int dstStep, ImageSize roiSize, const float twist[3][4]);
Status OVK_CALL ovkiColorTwist_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                        const float twist[3][4]);

/* All four channels: d[c] = ((twist[c][0] s0 + twist[c][1] s1) + twist[c][2] s2) + twist[c][3] s3,
 * with no offset. Rows that start at a multiple of 16 in both images are written with streaming
 * stores; they are complete for any thread that synchronises with the caller. */
Status OVK_CALL ovkiColorTwist_32f_C4R(const float* src, int srcStep, float* dst, int dstStep,
                                       ImageSize roiSize, const float twist[4][4]);

#ifdef __cplusplus
}
#endif

#endif
