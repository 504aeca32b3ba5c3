/* RGB to and from HSV (hue, saturation, value). Include ovkcc.h.
 *
 * Channels are R, G, B and H, S, V in that order. V is the largest of R, G and B, stored as it is;
 * S is (V - min) / V, as 0..255 or 0..65535. H is the hue, red 0, green 1/3 and blue 2/3 of a
 * turn, as 0..255 or 0..65535 for one whole turn, so that 255 (65535) stands for red as well.
 * Gray and black give H = S = 0.
 *
 * Any size from 1 x 1; steps are not checked, and 16-bit steps lose an odd last byte. The fourth
 * sample of an AC4 pixel is neither used nor written. Returns StatusOk, StatusNullPointer or
 * StatusBadSize. */
#ifndef OVKCC_HSV_H
#define OVKCC_HSV_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The 8-bit forms divide by the processor's reciprocal estimate, so H and S near a rounding
 * boundary may vary by a unit between processors. Where two channels tie for the largest, the
 * first 4 * floor(width / 4) pixels of a row take red over green, blue over red and green over
 * blue, the others blue over green over red: a pixel may come out a unit of H apart, by its place
 * in the row. Kept for callers, whose stored images depend on it. */
Status OVK_CALL ovkiRGBToHSV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);

/* Exact divisions; ties go blue over green over red. */
Status OVK_CALL ovkiRGBToHSV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToHSV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);

/* Every H, S, V converts; R, G and B are rounded to nearest. */
Status OVK_CALL ovkiHSVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHSVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHSVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
