/* YCbCr images from one layout or chroma sampling to another, with no colour matrix. Include
 * ovkcc.h.
 *
 * Layouts and samplings
 *   C2   packed 4:2:2, 2w bytes: YCbCr422 Y0 Cb Y1 Cr, YCrCb422 Y0 Cr Y1 Cb, CbYCr422 Cb Y0 Cr Y1
 *   P3   planes Y, Cb, Cr for YCbCr names and Y, Cr, Cb for YCrCb names, each with its own step
 *   P2   a luma plane and a plane of chroma pairs, (Cb, Cr) for YCbCr names, (Cr, Cb) for YCrCb
 *   4:2:2  one chroma sample for 2 x 1 pixels; chroma planes w/2 x h, pair planes w bytes x h
 *   4:2:0  one for 2 x 2; chroma planes w/2 x h/2, pair planes w bytes x h/2
 *   4:1:1  one for 4 x 1; chroma planes w/4 x h, pair planes w/2 bytes x h
 *   1620   one for 4 x 4; chroma planes w/4 x h/4
 *
 * The unfiltered functions only move bytes: every output byte is a copy of one input byte, and
 * luma passes unchanged. Where chroma rows are halved, the upper row of each pair is kept; where
 * chroma samples are halved, the first of each pair. A 4:2:0 chroma row serves both of its image
 * rows; a 4:1:1 sample serves all four of its pixels. 4:2:0 and 4:1:1 trade samples: the even
 * samples of a 4:2:0 row form the upper 4:1:1 row and the odd ones the lower, so nothing is lost.
 *
 * Unless a comment says otherwise: a size that is no whole number of chroma blocks is rounded down
 * silently, and the columns and rows beyond are left unwritten (StatusOk). The statuses are
 * StatusOk, StatusNullPointer (also for a null plane inside an array, and for a null array of
 * steps) and StatusBadSize. The least sizes are 2 x 1 for 4:2:2, 2 x 2 for 4:2:0, 4 x 1 for
 * 4:1:1, and 4 x 2 between 4:2:0 and 4:1:1. Functions marked "any height" do not test the height:
 * a height below 1 writes nothing and gives StatusOk. Large images may be written with streaming
 * stores, which give the same bytes.
 */
#ifndef OVKCC_CHROMALAYOUT_H
#define OVKCC_CHROMALAYOUT_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Packed 4:2:2 from one byte order to another. */
Status OVK_CALL ovkiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize);
/* Any height. */
Status OVK_CALL ovkiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                              int dstStep, ImageSize roiSize);

/* Packed 4:2:2 to planes Y, Cb, Cr, and back. */
Status OVK_CALL ovkiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
/* Tests its array of steps before the size. */
Status OVK_CALL ovkiYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dst, int dstStep, ImageSize roiSize);
/* An odd width gives StatusOddSize, though the even part is converted as elsewhere. */
Status OVK_CALL ovkiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
/* Any height. */
Status OVK_CALL ovkiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);

/* 4:2:0 and 4:1:1 between two and three planes. */
Status OVK_CALL ovkiYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                      int dstCbCrStep, ImageSize roiSize);
/* Kept for callers' sake: despite its name it writes Cb into plane 1 and Cr into plane 2, and a
 * size below 1 x 1 is reported before a null plane inside the array. */
Status OVK_CALL ovkiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
/* From planes Y, Cr, Cb to (Cb, Cr) pairs. */
Status OVK_CALL ovkiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
/* These two take any height. */
Status OVK_CALL ovkiYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep, const uint8_t* srcCbCr,
                                      int srcCbCrStep, uint8_t* const dst[3], const int dstStep[3],
                                      ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                      uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                      int dstCbCrStep, ImageSize roiSize);

/* 4:2:2 to 4:2:0, keeping the chroma of the upper row of each pair; the lower row's chroma is not
 * read. The YCrCb420 functions write planes Y, Cr, Cb or (Cr, Cb) pairs. */
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCrCb, int dstCrCbStep,
                                                ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);

/* 4:2:2 to 4:1:1, keeping the chroma of the first pixel pair of every four pixels. All but the
 * C2P3R function from YCbCr422 take any height. */
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* src, int srcStep, uint8_t* dstY,
                                                int dstYStep, uint8_t* dstCbCr, int dstCbCrStep,
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* src, int srcStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);

/* 4:2:0 to 4:2:2: each chroma row serves both rows of its pair. */
Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);

/* 4:2:0 to 4:1:1 and back, losing nothing: at least 4 x 2, widths rounded down to a multiple of 4
 * and heights to even. The 4:1:1 destinations and sources are YCbCr. */
Status OVK_CALL ovkiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);

/* 4:1:1 to 4:2:2: each sample is written twice. Any height. */
Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);
Status OVK_CALL ovkiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize);

/* Filtered 4:2:0 to planar 4:2:2, planes Y, Cb, Cr: the even chroma rows are the source rows, and
 * each odd row is interpolated as (9 (b + c) - (a + d) + 8) >> 4, clamped, over the rows a, b, c, d
 * around it, the edge rows repeated. At least 2 x 8; the height is rounded down to a multiple of
 * 8 and the width to even. The YCrCb420 source has planes Y, Cr, Cb. */
Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* const dst[3], const int dstStep[3],
                                                       ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3],
                                                     const int srcStep[3], uint8_t* const dst[3],
                                                     const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const src[3],
                                                     const int srcStep[3], uint8_t* const dst[3],
                                                     const int dstStep[3], ImageSize roiSize);

/* Interlaced frames: chroma is filtered within each field (the even rows, the odd rows), exactly
 * and with rounding. 4:2:2 to 4:2:0 makes every four chroma rows two: (3 c0 + c2 + 2) >> 2 and
 * (c1 + 3 c3 + 2) >> 2. 4:2:0 to 4:2:2 copies the first two and the last two chroma rows and blends
 * the others from the two nearest rows of their field at phases of 3/8, 1/8, 7/8 and 5/8. Planes
 * are Y, Cb, Cr, packed images CbYCr422. At least 2 x 4; a width that is odd or a height that is no
 * multiple of 4 gives StatusOddSize, with the whole blocks converted. */
Status OVK_CALL ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* src, int srcStep,
                                                          uint8_t* const dst[3],
                                                          const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* const dst[3],
                                                   const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const src[3],
                                                   const int srcStep[3], uint8_t* const dst[3],
                                                   const int dstStep[3], ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const src[3],
                                                          const int srcStep[3], uint8_t* dst,
                                                          int dstStep, ImageSize roiSize);

/* Planes Y, Cb, Cr between 4:2:0, 4:1:1 and 1620. Halving keeps the first sample or row of each
 * pair. Doubling keeps the source samples and puts the mean of two neighbours between them,
 * repeating the last sample and the last row. Of n source columns, the means of the first
 * (n - 1) / 16 * 16 are rounded up and the others down; the odd rows of 4:2:0 to 4:1:1, of m
 * samples, round up over the first m / 32 * 32 and down over the others. A size that is no whole
 * number of chroma blocks gives StatusBadSize: w and h multiples of 4, but for 4:2:0 to 4:1:1 h
 * only even. */
/* Kept for callers' sake: the last output chroma row holds each source sample twice, rather than
 * repeating the row above it with its means. */
Status OVK_CALL ovkiYCbCr1620To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
/* Reads only the even chroma rows of its source. */
Status OVK_CALL ovkiYCbCr411To420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420To1620_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* const dst[3], const int dstStep[3],
                                          ImageSize roiSize);
Status OVK_CALL ovkiYCbCr420To411_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* const dst[3], const int dstStep[3],
                                         ImageSize roiSize);

/* Two-plane 4:2:0 smoothed vertically, in horizontal bands: luma by [1 2 1] / 4 (the edge rows by
 * [3 1] / 4) and chroma as the mean of two neighbouring rows (the last row by the two last rows).
 * The leading columns of a row take a form built from byte averages that round up, the others one
 * that truncates, so values may differ by one unit with their column and band path.
 * `layout` says which band a call converts: FilterLayoutWhole (or any value with all three bits)
 * converts the whole image; otherwise FilterLayoutFirst, FilterLayoutMiddle and FilterLayoutLast
 * convert bands of one image in turn, each of even height and starting where the last ended, into
 * the same destination. A band reads up to three luma rows and one chroma row above itself, and
 * writes the two luma (packed) rows and the chroma row that the band above left pending; its own
 * last two luma rows and last chroma row are written by the band below. A first band needs 4 rows;
 * one of 2 rows writes nothing. Any other `layout` gives StatusBadArgument, after the other
 * checks. At least 2 x 2, the size rounded down to even. */
Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* dst, int dstStep, ImageSize roiSize,
                                                       FilterLayout layout);
/* Kept for callers' sake: despite its name it writes Cb into plane 1 and Cr into plane 2, and a
 * size below 1 x 1 is reported before a null plane inside the array. */
Status OVK_CALL ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* const dst[3], const int dstStep[3],
                                                       ImageSize roiSize, FilterLayout layout);

#ifdef __cplusplus
}
#endif

#endif
