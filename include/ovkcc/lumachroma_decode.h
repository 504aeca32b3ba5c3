/* From luma and chroma to RGB and BGR. Include ovkcc.h; see also lumachroma.h. */
#ifndef OVKCC_LUMACHROMA_DECODE_H
#define OVKCC_LUMACHROMA_DECODE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* YCbCr to RGB or BGR. Any size from 1 x 1. The C4 functions write `alpha` into the fourth byte of
 * every pixel. Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiYCbCrToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCbCrToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCrToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCrToRGB_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCbCrToBGR_8u_P3C4R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                        int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const src[3], int srcStep,
                                               uint8_t* dst, int dstStep, ImageSize roiSize,
                                               uint8_t alpha);

/* The same, but these two truncate where the others round, so that white (235, 128, 128) comes out
 * as 254: ovkiYCbCrToRGB_8u_AC4R in every pixel, ovkiYCbCrToRGB_8u_P3R in all but the last
 * width % 4 pixels of a row, which round and give white as 255 (a row of 3 pixels rounds
 * throughout). The AC4 destination's alpha is neither read nor written. */
Status OVK_CALL ovkiYCbCrToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
Status OVK_CALL ovkiYCbCrToRGB_8u_P3R(const uint8_t* const src[3], int srcStep,
                                      uint8_t* const dst[3], int dstStep, ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
