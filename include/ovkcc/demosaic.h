/* From a raw Bayer mosaic to RGB. Include ovkcc.h.
 *
 * Unlike the other functions, these take the whole source image: `src` is its first sample, row 0
 * and column 0, `srcSize` its size and `srcStep` its step, and `srcRoi` the region to convert, in
 * the image's coordinates. So the pixels at the region's edges are interpolated from samples
 * outside it. `dst` is the output pixel of the region's first pixel; each output pixel is three
 * samples R, G, B of the source's type. `grid` is the 2 x 2 pattern at the image's origin, which
 * the region's own origin does not change. A region that reaches past the image's right or bottom
 * edge is clipped there; a region that begins at or beyond it converts nothing and returns
 * StatusOk. Any width and height of region will do. Steps are in bytes, for 16-bit images as for
 * 8-bit ones (a 16-bit output row of w pixels takes 6w bytes); a 16-bit step should be even, and
 * each function says what it does with an odd one.
 *
 * Checks, in this order: a null src or dst gives StatusNullPointer, a srcSize below the minimum
 * StatusBadSize, a grid that is not a BayerGrid StatusBadArgument.
 */
#ifndef OVKCC_DEMOSAIC_H
#define OVKCC_DEMOSAIC_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Bilinear interpolation, except that green at a red or blue site averages the two greens along
 * the row or the column, whichever direction the same colour two samples away varies less in (all
 * four on a tie). On the image's two outermost rows and columns it is bilinear throughout, with a
 * sample beyond the edge taken from its mirror image (row -1 is row 1). Images from 2 x 2. A
 * negative srcRoi.x or srcRoi.y gives StatusBadSize, after the other checks. The 16-bit form rounds
 * both steps down to even, dropping an odd step's last byte. `reservedMode` is not read. */
Status OVK_CALL ovkiCFAToRGB_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize,
                                      int srcStep, uint8_t* dst, int dstStep, BayerGrid grid,
                                      int reservedMode);
Status OVK_CALL ovkiCFAToRGB_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize,
                                       int srcStep, uint16_t* dst, int dstStep, BayerGrid grid,
                                       int reservedMode);

/* Adaptive homogeneity-directed demosaicing: two candidate images, with green interpolated along
 * the rows and along the columns, of which each pixel takes the one whose neighbourhood is the more
 * homogeneous in luma and chroma. Samples beyond the image's edges are taken from its mirror image.
 * Images from 5 x 5. A region that starts left of or above the image is moved to its edge, keeping
 * its width and height as far as the image reaches, and `dst` is then the output pixel of that
 * edge; callers rely on it.
 *
 * The work buffer: 30 rows, `bufferStep` bytes apart, each of at least (W + 6) samples of the
 * source's type, where W is the width of the region after clipping; that is bufferStep >= (W + 6)
 * x sample size, and 29 x bufferStep + (W + 6) x sample size bytes in all. A 16-bit buffer uses
 * bufferStep rounded down to an even number. Its contents do not matter, and are left undefined.
 * A null buffer gives StatusNullPointer, after the other checks, unless the clipped region is
 * empty. A 16-bit srcStep is used as it is, odd too: the source's rows lie that many bytes apart,
 * and give the same output as the same samples at an even step. Kept for callers: with an odd
 * 16-bit dstStep, the region's interior and its strips along the edges start at rows counted in
 * dstStep made even toward zero. */
Status OVK_CALL ovkiDemosaicAHD_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize,
                                         int srcStep, uint8_t* dst, int dstStep, BayerGrid grid,
                                         uint8_t* buffer, int bufferStep);
Status OVK_CALL ovkiDemosaicAHD_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize,
                                          int srcStep, uint16_t* dst, int dstStep, BayerGrid grid,
                                          uint16_t* buffer, int bufferStep);

#ifdef __cplusplus
}
#endif

#endif
