/* RGB and BGR to and from luma and chroma, in every sampling. Include ovkcc.h.
 *
 * Matrices
 *   YCbCr, YCrCb, CbYCr   BT.601 in video range: Y in 16..235, Cb and Cr in 16..240, RGB in 0..255
 *   ... with 709CSC       BT.709, with the same ranges
 *   ... with 709HDTV      BT.709 for RGB that is itself in 16..235
 *   YUV                   analogue YUV: Y in 0..255, U and V around 128
 *
 * Channels, planes and chroma pairs lie in the order of the name: R, G, B or B, G, R; Y, Cb, Cr or
 * Y, Cr, Cb. Packed 4:2:2 is Y0 Cb Y1 Cr for YCbCr422 and YUV422, Y0 Cr Y1 Cb for YCrCb422, and
 * Cb Y0 Cr Y1 for CbYCr422. One chroma sample serves 2 x 1 pixels in 4:2:2, 2 x 2 in 4:2:0, and
 * 4 x 1 in 4:1:1.
 *
 * The arithmetic is fixed point, within a unit or so of the real matrix. Most functions convert the
 * last few columns of a row in another precision than the rest, so equal pixels can come out one
 * unit apart. The same call always gives the same result.
 */
#ifndef OVKCC_LUMACHROMA_H
#define OVKCC_LUMACHROMA_H

#include "lumachroma_411.h"
#include "lumachroma_420.h"
#include "lumachroma_422.h"
#include "lumachroma_decode.h"
#include "lumachroma_encode.h"
#include "lumachroma_yuv.h"

#endif
