/* RGB and BGR to and from packed and planar 4:2:2, BT.601 unless the name says 709HDTV. Include
 * ovkcc.h; see also lumachroma.h.
 *
 * A pair of pixels, columns 2k and 2k + 1, shares one Cb and one Cr, made from the mean of the
 * pair and applied unchanged to both on the way back. A packed row of width w holds 2w bytes, so
 * in a row of odd width the last pixel has half a group: its Y and the group's first chroma byte.
 * Planar 4:2:2 has chroma planes of w / 2 samples a row, rounded down, each plane with its step.
 */
#ifndef OVKCC_LUMACHROMA_422_H
#define OVKCC_LUMACHROMA_422_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* RGB to packed YCbCr422 (Y0 Cb Y1 Cr) or YCrCb422 (Y0 Cr Y1 Cb), from interleaved pixels or from
 * three planes sharing srcStep. Any size from 1 x 1; an odd last pixel writes its Y and a first
 * chroma byte of its own. The first 8 x (w / 8) columns truncate their luma; in the pairs after
 * them the first luma of each pair is rounded and the second truncated, as callers have long had
 * it, so two equal pixels can differ by one. The planes of a planar source are tested after the
 * size. Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiRGBToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCrCb422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCrCb422_8u_P3C2R(const uint8_t* const src[3], int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);

/* RGB to planar YCbCr 4:2:2. At least 2 x 1. An odd width converts the whole pairs, leaves the
 * last column of every plane unwritten and returns StatusOddSize; otherwise StatusOk,
 * StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);

/* BGR, or BGR with an ignored fourth byte, to packed YCbCr422 or planar YCbCr 4:2:2. At least
 * 2 x 1. An odd last pixel gets its Y and, packed, a Cb of its own; planar, no chroma. These and
 * ovkiRGBToYCbCr422_8u_C3P3R round chroma by an eighth where the others round by a half; the
 * columns up to the last multiple of 32, and 8 after them where w mod 16 >= 8, may come out one
 * below the rest. Return StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiBGRToYCbCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr422_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize);

/* RGB or BGR to packed CbYCr422 (Cb Y0 Cr Y1). Any size from 1 x 1; an odd last pixel writes its Cb
 * and Y. The BGR functions take each pair's mean: BT.601, where the scalar columns round Cr two
 * units of 2^-17 below Cb; or 709HDTV, for RGB already in 16..235, with every byte limited to
 * 1..254. The RGB functions filter chroma across three pixels (1/4, 1/2, 1/4) centred on the even
 * column, and the first pair of a row lacks its left quarter, so a saturated colour comes out
 * nearer to 128 there; an odd last pixel is not filtered. The Gamma form first passes R, G and B
 * through the BT.709 transfer curve. Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiBGRToCbYCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                    int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToCbYCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                int dstStep, ImageSize roiSize);

/* Packed YCbCr422 or YCrCb422 to RGB or BGR, with alpha in every fourth byte of the C4 forms, or to
 * three planes R, G, B sharing dstStep. Chroma is repeated, not interpolated. An odd last pixel
 * takes its own first chroma byte and the other from the pair before; in a row of one pixel that
 * one byte serves for both. The BGR C3 and C4 YCbCr422 functions need at least 2 x 1, the others
 * 1 x 1. Rounding differs between the functions and, within a row, between the first 8 x (w / 8)
 * columns (4 x (w / 4) in C2P3R) and the rest. Nominal white (235, 128, 128) gives 255, except:
 * 254 throughout in ovkiYCbCr422ToBGR_8u_C2C4R and the C2P3R functions, 254 after the first
 * columns of the P3C3R functions, and (254, 255, 254) in the first columns of
 * ovkiYCbCr422ToRGB_8u_C2C4R and of every YCrCb422 function. The planes of a planar destination
 * are tested after the size. Return StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiYCbCr422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCbCr422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToBGR_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCrCb422ToRGB_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           int dstStep, ImageSize roiSize);

/* Planar YCbCr 4:2:2 to RGB or BGR. At least 2 x 1. An odd last column is left unwritten, and the
 * status is still StatusOk. The planes of the source are tested before the size. */
Status OVK_CALL ovkiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize);

/* The luma bytes of packed YCbCr422 as a gray image. Any size from 1 x 1. */
Status OVK_CALL ovkiYCbCr422ToGray_8u_C2C1R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize);

/* Packed CbYCr422 to RGB or BGR, with alpha in every fourth byte of the C4 forms. Any size from
 * 1 x 1; an odd last pixel takes its own Cb and the Cr of the pair before, or its Cb for both in a
 * row of one pixel. BT.601, or 709HDTV, which gives R, G and B in 16..235 for Y in 16..235 and
 * passes Y through unscaled. The first 8 x (w / 8) columns may differ from the rest by one. */
Status OVK_CALL ovkiCbYCr422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToBGR_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize, uint8_t alpha);

#ifdef __cplusplus
}
#endif

#endif
