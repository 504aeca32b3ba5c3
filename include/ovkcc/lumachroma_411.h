/* BGR to and from YCbCr 4:1:1. Include ovkcc.h; see also lumachroma.h.
 *
 * A 4:1:1 image is three planes Y, Cb, Cr with an array of three steps. Every row keeps its luma,
 * and one Cb and one Cr sample serve each run of four pixels: a chroma row holds width / 4 samples.
 * All four take a width of 4 or more and a height of 1 or more (StatusBadSize otherwise), and test
 * the plane array and the planes in it before the size and the step array last.
 */
#ifndef OVKCC_LUMACHROMA_411_H
#define OVKCC_LUMACHROMA_411_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* BGR, three bytes or four whose fourth is ignored, to 4:1:1. The chroma of a block is that of the
 * sums of its four pixels. The first columns of a row take a fast form that can be a unit off the
 * exact one in the others: up to a multiple of 16 from three-byte pixels, of 32 from four-byte
 * ones. If the width is no multiple of 4, the call returns StatusOddSize, and the last pixels get
 * no chroma; AC4P3R writes their luma, C3P3R leaves it alone. */
Status OVK_CALL ovkiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize);

/* 4:1:1 to BGR, each chroma sample repeated over its four pixels; P3C4R writes `alpha` into the
 * fourth byte of every pixel. If the width is no multiple of 4, the last pixels take the chroma of
 * the last whole block, and the call returns StatusOk; one or two such pixels take another form
 * that can be a unit off. */
Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha);

#ifdef __cplusplus
}
#endif

#endif
