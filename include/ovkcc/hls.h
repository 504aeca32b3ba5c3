/* RGB and BGR to and from HLS (hue, lightness, saturation). Include ovkcc.h.
 *
 * Channels and planes are R, G, B (B, G, R in the BGR functions) and H, L, S in that order. L is
 * (max + min) / 2 and S is (max - min) over max + min, or over twice the full scale less that where
 * L is above one half. H is the hue: red 0, green 1/3 and blue 2/3 of a turn. Gray gives H = S = 0.
 *
 *   type  R, G, B       H                            L and S
 *   8u    0..255        0..254; 255 is a full turn   0..255
 *   16u   0..65535      0..65534; 65535 likewise     0..65535
 *   16s   s + 32768 on the 16u scale, and every result less 32768
 *   32f   nominally 0..1  [0, 1)                     (max + min) / 2; S in 0..1 for inputs in 0..1
 *
 * Integer results truncate. Any size from 1 x 1. The fourth sample of an AC4 pixel is neither used
 * nor written; the AC4P4, AP4C4 and AP4 conversions copy alpha as it is, from byte or plane to byte
 * or plane. The RGB
 * functions do not check steps, and 16-bit and float steps lose what is not a whole sample; the
 * BGR functions return StatusBadStep for a step below 1, tested before the size (after it for
 * ovkiBGRToHLS_8u_AC4R). A null pointer, also inside an array of planes, is StatusNullPointer. */
#ifndef OVKCC_HLS_H
#define OVKCC_HLS_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The 8-bit and 16-bit forms divide by the processor's reciprocal estimate, so H and S near a
 * rounding boundary may vary by a unit between processors. 8-bit rows use the estimate as it is in
 * groups of 8 pixels (4 in AC4R and the BGR functions) and refined for the rest of the row, so a
 * pixel may come out a unit apart by its place in the row. Floats are divided exactly; a pixel
 * whose max - min is at most 2^-23 counts as gray. Inputs out of range are not rejected, and float
 * results are not clamped. */
Status OVK_CALL ovkiRGBToHLS_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToHLS_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);

/* H takes at most one wrap of a turn per channel; float hues outside [0, 1] are not reduced
 * further. Where a function converts the last width % 4 pixels of a row in another way than the
 * first ones, a pixel may come out differently by its place: 16u results are even only (65534 for
 * full scale), kept for callers, and a gray pixel (S = 0) gives L in those last pixels but L, L - 1
 * or L - 2 before them; 16s and 32f results may differ by a unit or in the last bit. Float results
 * are not clamped. */
Status OVK_CALL ovkiHLSToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiHLSToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);

/* BGR images, 8-bit: the arithmetic of ovkiRGBToHLS_8u_C3R and ovkiHLSToRGB_8u_C3R, with B, G, R
 * in bytes or planes 0, 1, 2 and groups of 4 pixels, so that up to 4 pixels near the end of a row
 * can come out a unit apart from the RGB function's. Planar images (P3, P4, AP4) take an array of
 * plane pointers and one step for all planes; the alpha plane is the fourth. */
Status OVK_CALL ovkiBGRToHLS_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToHLS_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_AC4P4R(const uint8_t* src, int srcStep, uint8_t* const dst[4],
                                       int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_AP4C4R(const uint8_t* const src[4], int srcStep, uint8_t* dst,
                                       int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_AP4R(const uint8_t* const src[4], int srcStep,
                                     uint8_t* const dst[4], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_P3C3R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                      int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiHLSToBGR_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
