/* RGB and BGR to and from analogue YUV: Y = 0.299 R + 0.587 G + 0.114 B in 0..255,
 * U = 0.492 (B - Y) and V = 0.877 (R - Y) around 128. Include ovkcc.h; see also lumachroma.h.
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
 * destination's; AC4P4R copies it into the fourth plane, and in its first 8 x (w / 8) columns
 * gives black a U and V of 127. The planes are tested after the size.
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

/* RGB, or BGR with an ignored fourth byte, to planar YUV 4:2:0: U and V of ((w / 2) x (h / 2))
 * samples, each from the mean of its 2 x 2 block, and each plane with its step. An odd width or
 * height converts the whole blocks, leaves the last column or row of Y unwritten and returns
 * StatusOddSize; a width or height of 1 converts nothing. The planes are tested after the size.
 * The functions without R take whole images without gaps: rows of 3 x width bytes (C3) or width
 * (planes), luma rows of width and chroma rows of width / 2. In BGRToYUV420, the blocks of the
 * first 16 x (w / 16) columns give white a luma of 254. */
Status OVK_CALL ovkiRGBToYUV420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV420_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], int width,
                                        int height);
Status OVK_CALL ovkiRGBToYUV420_8u_P3R(const uint8_t* const src[3], int srcStep,
                                       uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV420_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height);
Status OVK_CALL ovkiBGRToYUV420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                          const int dstStep[3], ImageSize roiSize);

/* RGB to YUV 4:2:2, packed (Y0 U Y1 V) or in planes whose U and V rows hold (w + 1) / 2 samples.
 * Every width is converted: an odd last pixel gets a U of its own (packed: its Y and U only) and,
 * planar, a V. Returns StatusOk, StatusNullPointer or StatusBadSize; planes are tested after the
 * size. The first 16 x (w / 16) columns of ovkiRGBToYUV422_8u_C3C2R give black a U and V of 127.
 * Where the source, all three planes and all steps of ovkiRGBToYUV422_8u_C3P3R are
 * multiples of 16, its first 16 x (w / 16) columns round where otherwise they truncate, and the
 * columns after them truncate where otherwise they round: callers get what they have always had.
 * The functions without R take whole images without gaps (rows of 3 x width bytes or width, luma
 * rows of width, chroma rows of (width + 1) / 2). One with an even width and at least 256 pixels
 * is converted as one long row, so the columns that round are counted across row ends. */
Status OVK_CALL ovkiRGBToYUV422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV422_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV422_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], int width,
                                        int height);
Status OVK_CALL ovkiRGBToYUV422_8u_P3R(const uint8_t* const src[3], int srcStep,
                                       uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize);
Status OVK_CALL ovkiRGBToYUV422_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height);

/* Planar YUV 4:2:0 to RGB or BGR: interleaved, in three planes sharing dstStep, or RGB with a
 * fourth byte that is set to 0, not kept. Chroma is repeated, not interpolated. Whole blocks as
 * for the way there, with StatusOddSize; ovkiYUV420ToBGR_8u_P3C3R needs at least 2 x 2. The
 * functions without R take whole images without gaps. (0, 0, 0) gives a green of 124 where the
 * forms truncate and 125 where they round: in the AC4 functions, and in the pairs after the first
 * 16 x (w / 16) columns of ovkiYUV422ToRGB_8u_C2C3R. */
Status OVK_CALL ovkiYUV420ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                       uint8_t* const dst[3], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUV420ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height);
Status OVK_CALL ovkiYUV420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUV420ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, int width,
                                        int height);
Status OVK_CALL ovkiYUV420ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUV420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize);

/* YUV 4:2:2, packed (Y0 U Y1 V) or planar with (w + 1) / 2 chroma samples a row, to RGB: as
 * above, but every width is converted, with StatusOk. An odd last pixel of a packed row takes its
 * own U and the V of the pair before; in a row of one pixel its U serves for both. The whole-image
 * forms treat an even width of at least 256 pixels as one long row, as on the way there. */
Status OVK_CALL ovkiYUV422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize);
Status OVK_CALL ovkiYUV422ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                       uint8_t* const dst[3], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUV422ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height);
Status OVK_CALL ovkiYUV422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYUV422ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, int width,
                                        int height);
Status OVK_CALL ovkiYUV422ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* dst, int dstStep, ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
