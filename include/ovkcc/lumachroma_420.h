/* RGB and BGR to and from YCbCr 4:2:0. Include ovkcc.h; see also lumachroma.h.
 *
 * A 4:2:0 image is a luma plane and chroma at half its width and height: two planes (P3, with an
 * array of three steps) or one plane of pairs (P2, Cb first for YCbCr names and Cr first for YCrCb
 * names). Chroma sample (i, k) serves the pixels in columns 2i and 2i + 1 of rows 2k and 2k + 1.
 *
 * Odd sizes: only whole 2 x 2 blocks are converted. An odd last column or row is neither read nor
 * written, and the call returns StatusOddSize; where a width or height of 1 is accepted, such a
 * call converts nothing and returns StatusOddSize too.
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
 * Checks: null pointers (the plane array and the planes in it, then the step array last), then a
 * width or height below 2 (StatusBadSize). */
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
 * some chroma one unit below the exact form (gray 100 is 101 in one and 102 in the other). Checks
 * as above, except that these take any size from 1 x 1; RGBToYCbCr420_8u_C3P3R tests the planes in
 * its array after the size, and the 709CSC ones reject a width or height below 2. */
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

#ifdef __cplusplus
}
#endif

#endif
