/* RGB and BGR to and from analogue YUV: Y = 0.299 R + 0.587 G + 0.114 B in 0..255, U = 0.492 (B -
 * Y) and V = 0.877 (R - Y) around 128. Include ovkcc.h; see also lumachroma.h.
 *
 * Each function has integer forms of its own, and most use one for the first columns of a row and
 * another for the rest, a unit apart at most: white can come out as 254, and U and V as 127. The
 * comments give the splits that callers can see.
 */
#ifndef OVKCC_LUMACHROMA_YUV_H
#define OVKCC_LUMACHROMA_YUV_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* RGB to YUV at full resolution, interleaved or in planes that share one step. Any size from
 * 1 x 1. The C3 functions floor every product in the first 16 x (w / 16) columns (8 x (w / 8) for
 * C3P3R), so that white is (254, 127, 127) there and (255, 128, 128) after them; P3R gives luma
 * 254 for white everywhere. AC4R ignores the source's fourth byte and neither reads nor writes the
 * destination's; AC4P4R copies it into the fourth plane. The planes are tested after the size.
 * Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiRGBToYUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize);

/* YUV at full resolution to RGB. Any size from 1 x 1. (0, 0, 0) gives a green of 124, or 125 in
 * C3C4R, whose fourth bytes all get `alpha`. AC4R neither reads nor writes the destination's
 * fourth byte. The planes are tested after the size. Returns StatusOk, StatusNullPointer or
 * StatusBadSize. */
Status OVK_CALL ovkiYUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiYUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiYUVToRGB_8u_C3C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYUVToRGB_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUVToRGB_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
