/* Colour to gray and gray to colour. Include ovkcc.h; see also linear.h.
 *
 * Gray is w0 s0 + w1 s1 + w2 s2 of a pixel's first three samples; the fourth sample of an AC4
 * source is never read. RGBToGray takes the weights 0.299, 0.587 and 0.114 (as floats); ColorToGray
 * takes the caller's, and a null `weights` means those same defaults. Any size from 1 x 1. Returns
 * StatusOk, StatusNullPointer (a null image) or StatusBadSize. Steps are not checked; 16-bit steps
 * are rounded down to even and float steps to a multiple of 4 bytes.
 *
 * Integer results outside the type's range saturate, in every column.
 *   8u    Fixed point, with q = floor(w * 32768 + 0.5). Most of a row sums products floored to
 *         1/128, the last width % 4 pixels (C3) or width % 8 pixels (AC4) round the exact sum, so a
 *         pixel can come out one below an equal one further right. Weights whose q is negative or
 *         above 65535 take the exact sum everywhere.
 *   16u   (w0 s0 + w1 s1) + w2 s2 in floats, rounded in the caller's rounding mode.
 *   16s   The 16u form on s + 32768, minus 32768: the lift is weighted too, so that the
 *         weights (0.5, 0, 0) map 0 to -16384.
 *   32f   (w0 s0 + w1 s1) + w2 s2, not clamped, rounded in the caller's mode.
 */
#ifndef OVKCC_LINEAR_GRAY_H
#define OVKCC_LINEAR_GRAY_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

Status OVK_CALL ovkiRGBToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                         int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                         ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize);
Status OVK_CALL ovkiRGBToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep,
                                         ImageSize roiSize);

Status OVK_CALL ovkiColorToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst,
                                           int dstStep, ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep,
                                          ImageSize roiSize, const float weights[3]);
Status OVK_CALL ovkiColorToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep,
                                           ImageSize roiSize, const float weights[3]);

/* Doubles: (w0 s0 + w1 s1) + w2 s2, not clamped; null `weights` means the default floats widened
 * exactly. Steps are in bytes. In C3 rows every second pixel of each block of four (counted from
 * the first pixel, or the second when the destination row lies 8 bytes past a multiple of 16)
 * sums as (w2 s2 + w1 s1) + w0 s0, so its last bit may differ from an equal neighbour's. */
Status OVK_CALL ovkiColorToGray_64f_C3C1R(const double* src, int srcStep, double* dst, int dstStep,
                                          ImageSize roiSize, const double weights[3]);
Status OVK_CALL ovkiColorToGray_64f_AC4C1R(const double* src, int srcStep, double* dst, int dstStep,
                                           ImageSize roiSize, const double weights[3]);

/* Gray to colour: every pixel becomes (g, g, g), or (g, g, g, alpha) for C4. Samples are copied as
 * bits: a float alpha, NaN payloads included, arrives unchanged. Any size from 1 x 1; steps are in
 * bytes and not checked. Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiGrayToRGB_8u_C1C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
Status OVK_CALL ovkiGrayToRGB_16u_C1C3R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiGrayToRGB_32f_C1C3R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize);
Status OVK_CALL ovkiGrayToRGB_8u_C1C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiGrayToRGB_16u_C1C4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize, uint16_t alpha);
Status OVK_CALL ovkiGrayToRGB_32f_C1C4R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize, float alpha);

#ifdef __cplusplus
}
#endif

#endif
