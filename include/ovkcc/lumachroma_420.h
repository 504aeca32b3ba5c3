/* RGB and BGR to and from YCbCr 4:2:0. Include ovkcc.h; see also lumachroma.h.
 *
 * A 4:2:0 image is a luma plane and chroma at half its width and height: two planes (P3, with an
 * array of three steps) or one plane of pairs (P2, Cb first for YCbCr names and Cr first for YCrCb
 * names). Chroma sample (i, k) serves the pixels in columns 2i and 2i + 1 of rows 2k and 2k + 1.
 *
 * Odd sizes: only whole 2 x 2 blocks are converted. An odd last column or row is neither read nor
 * written, and the call returns StatusOddSize; where a width or height of 1 is accepted, such a
 * call converts nothing and returns StatusOddSize too.
 *
 * Statuses: StatusOk, StatusOddSize, StatusNullPointer (a null image, plane array, plane or step
 * array) and StatusBadSize, in the order that each group says; a null step array is found last.
 */
#ifndef OVKCC_LUMACHROMA_420_H
#define OVKCC_LUMACHROMA_420_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* RGB or BGR (three bytes, or four whose fourth is ignored) to 4:2:0. The chroma of a block is that
 * of the sums of its four pixels. The first columns of each row pair take a fast form and the last
 * few an exact one, so equal blocks can come out one unit apart: in these ten the fast form covers
 * the columns up to a multiple of 16, and 4 more if the width leaves 4 or more.
 * Checks: null pointers, the planes in the array among them, then a width or height below 2. */
Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCrCb420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCrCb420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* src, int srcStep,
                                                  uint8_t* const dst[3], const int dstStep[3],
                                                  ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                   uint8_t* const dst[3], const int dstStep[3],
                                                   ImageSize roiSize);
/* For BGR in 16..235: luma has no offset, and every result is limited to 1..254. */
Status OVK_CALL ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* src, int srcStep,
                                                    uint8_t* const dst[3], const int dstStep[3],
                                                    ImageSize roiSize);

/* The same, with the fast form up to a multiple of 16 columns and 8 more if the width leaves 8 or
 * more. In the BT.601 ones it all but truncates, so that it gives about half of all luma values and
 * some chroma one unit below the exact form (gray 100 is 101 in one and 102 in the other). Checks:
 * null pointers, then a width or height below 1 (below 2 in the 709CSC ones);
 * RGBToYCbCr420_8u_C3P3R tests the planes in its array after the size. */
Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                            int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                            ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr420_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr420_8u_C4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                           int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                           ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                  int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                  ImageSize roiSize);
Status OVK_CALL ovkiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                   int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                   ImageSize roiSize);

/* 4:2:0 to RGB or BGR. Each chroma sample is repeated over its 2 x 2 block. The C4 functions write
 * `alpha` into the fourth byte of every pixel.
 * Checks: null pointers, then a width or height below 1. From three planes, the planes in the array
 * are tested after the size.
 *
 * P3C3R: the columns up to a multiple of 16, and 8 more if the width leaves 8 or more, take a fast
 * form that can be a unit off the exact one in the others: (Y, Cb, Cr) = (0, 0, 10) gives green 128
 * there and 127 here. */
Status OVK_CALL ovkiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize);
/* One form for every column, a unit off the exact one for some colours: gray 128 gives
 * (130, 131, 130). */
Status OVK_CALL ovkiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha);
/* The fast form covers the columns up to a multiple of 8. The 709HDTV one passes luma through
 * unscaled, for RGB in 16..235: (16, 128, 128) gives (16, 16, 16). */
Status OVK_CALL ovkiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha);
Status OVK_CALL ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* dst, int dstStep,
                                                   ImageSize roiSize, uint8_t alpha);

/* From a luma plane and chroma pairs, with one form for every column. The YCrCb ones use
 * constants a unit or so apart from the YCbCr ones: their green is up to one unit darker, and white
 * (235, 128, 128) gives (255, 254, 255). YCrCb420To..._P2C4R test all pointers after the size. */
Status OVK_CALL ovkiYCbCr420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCbCr420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCbCr, int srcCbCrStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCrCb420ToBGR_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToBGR_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);
Status OVK_CALL ovkiYCrCb420ToRGB_8u_P2C3R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToRGB_8u_P2C4R(const uint8_t* srcY, int srcYStep,
                                           const uint8_t* srcCrCb, int srcCrCbStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize, uint8_t alpha);

/* From three planes Y, Cr, Cb, with chroma interpolated along the row: the right pixel of each pair
 * takes the mean of its sample and the next, rounded up; the last pair takes its own sample. The
 * arithmetic truncates, so white (235, 128, 128) gives (254, 254, 254). The last 2 to 16 columns
 * of a row (all of it below 18) take a form that floors its sum only once, and can be a unit lower
 * than the others. Checks as the other three-plane functions. */
Status OVK_CALL ovkiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* dst, int dstStep, ImageSize roiSize,
                                                  uint8_t alpha);

#ifdef __cplusplus
}
#endif

#endif
