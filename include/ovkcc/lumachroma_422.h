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
 * last column of every plane unwritten and returns StatusOddSize. */
Status OVK_CALL ovkiRGBToYCbCr422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);

/* BGR, or BGR with an ignored fourth byte, to packed YCbCr422 or planar YCbCr 4:2:2. At least
 * 2 x 1. An odd last pixel gets its Y and, packed, a Cb of its own; planar, no chroma. These and
 * ovkiRGBToYCbCr422_8u_C3P3R round chroma by an eighth where the others round by a half; the
 * columns up to the last multiple of 32, and 8 after them where w mod 16 >= 8, may come out one
 * below the rest. */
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

#ifdef __cplusplus
}
#endif

#endif
