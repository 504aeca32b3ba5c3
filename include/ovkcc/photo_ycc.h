/* RGB to and from PhotoYCC. Include ovkcc.h.
 *
 * Channels are R, G, B and Y', C1, C2 in that order. With R, G, B in 0..1:
 *
 *   Y  = 0.299 R + 0.587 G + 0.114 B      Y' = Y / 1.402
 *   C1 = 0.4369 (B - Y) + 156/255         C2 = 0.5319 (R - Y) + 137/255
 *
 * and back R = L + c2, G = L - 0.194 c1 - 0.509 c2, B = L + c1, with L = 1.3584 Y',
 * c1 = 2.2179 (C1 - 156/255) and c2 = 1.8215 (C2 - 137/255). 8-bit samples scale it by 255
 * (white is 181, 156, 137), 16-bit unsigned ones by 65535 (white is 46744, 40092, 35209), and
 * 16-bit signed ones are s + 32768 on that scale, with 32768 taken off every result.
 *
 * Integer results from RGB always fit their type; floats are not clamped. Results to RGB are
 * clamped to the type's range, 0..1 for floats (a NaN stays NaN). The integer functions convert
 * the last pixels of a row (width % 8 for 8u C3, width % 4 for the others) in another precision or
 * rounding than the rest, so a pixel may come out a unit apart by its place in the row; the 16-bit
 * rows round in the caller's rounding mode and truncate in those last pixels. 16s to RGB truncates
 * throughout.
 *
 * Any size from 1 x 1; steps are not checked, and 16-bit and float steps lose what is not a whole
 * sample. The fourth sample of an AC4 pixel is neither used nor written. Returns StatusOk,
 * StatusNullPointer or StatusBadSize. */
#ifndef OVKCC_PHOTO_YCC_H
#define OVKCC_PHOTO_YCC_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

Status OVK_CALL ovkiRGBToYCC_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCC_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiYCCToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
