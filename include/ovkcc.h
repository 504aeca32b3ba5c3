/* ovkCC: image colour conversion, exact to the bit. This header serves C99 and C++.
 *
 * A name such as ovkiBGRToYCbCr420_709CSC_8u_AC4P2R reads: operation, variant, sample type, source
 * layout, destination layout. A name without a variant takes the plain form; one code stands for
 * both sides where they are alike.
 *
 *   709CSC           the BT.709 matrix in place of BT.601, with the same ranges
 *   709HDTV          the BT.709 matrix, for RGB that is itself in 16..235
 *   Filter           samples interpolated or smoothed on the way, not only copied or repeated
 *   Interlace        chroma resampled within each field of an interlaced frame
 *   Rev              the reversible (lifting) form of YCoCg
 *   8u 16u 16s 32s   unsigned and signed integers of that many bits
 *   32f 64f          float and double; two codes (8u16s) give the source's and the destination's
 *   1u               one bit a pixel, packed into bytes
 *   C1 C3 C4         one, three or four interleaved channels
 *   C2               packed 4:2:2, four bytes for two pixels
 *   AC4              four interleaved samples a pixel (four bytes in 8u, eight in 16u and 16s,
 *                    sixteen in 32f), of which the fourth (alpha) takes no part
 *   P2               a luma plane and a plane of chroma pairs
 *   P3 P4 AP4        three planes; four planes; three planes and an alpha plane
 *   R                a region with steps; without it, a whole image with no gaps between rows
 *   I                in place
 *
 * What holds for every function, unless its own comment says otherwise:
 *
 * - An image is the address of the first pixel of the region and a step: the distance in bytes from
 *   one row to the next, whatever the sample type. Any address will do, and any step, odd and
 *   negative ones (bottom-up images) too, with two exceptions that the families' comments state:
 *   the gamma functions, the BGR HLS functions and the colour twists refuse a step below 1 with
 *   StatusBadStep; and many 16-bit and float forms, of XYZ, LUV, HLS, HSV, PhotoYCC, colour to
 *   gray, bit reduction, tone mapping and Bayer demosaicing, round a step down to whole samples,
 *   dropping the odd bytes of one that is not.
 * - A planar image is an array of plane addresses. Planes of one size share one step; subsampled
 *   images have an array of steps, one per plane. A two-plane image (P2) is a luma address and
 *   step, then a chroma-pair address and step.
 * - Channels, planes and chroma pairs lie in the order of the name: YCrCb puts Cr before Cb. Two
 *   functions depart from it: ovkiYCbCr420ToYCrCb420_8u_P2P3R and
 *   ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R write Cb into plane 1 and Cr into plane 2.
 * - A null pointer, also inside an array, gives StatusNullPointer. A width or height below 1 gives
 *   StatusBadSize. After an error (a negative status) nothing has been written.
 * - StatusOddSize is a warning, positive: the size is no whole number of chroma blocks, the whole
 *   blocks were converted, and the odd last column or row was left unwritten (a function that
 *   writes its luma there says so).
 * - No byte outside the rows of the region is read or written, so rows need no padding.
 * - Source and destination do not overlap, except in the in-place functions.
 * - Nothing is allocated and nothing is kept between calls. Any number of threads may call at once.
 * - Results are stated for the default floating-point rounding mode, to nearest.
 */
#ifndef OVKCC_H
#define OVKCC_H

#include "ovkcc/chromalayout.h"
#include "ovkcc/cie.h"
#include "ovkcc/demosaic.h"
#include "ovkcc/gamma.h"
#include "ovkcc/hls.h"
#include "ovkcc/hsv.h"
#include "ovkcc/linear.h"
#include "ovkcc/lumachroma.h"
#include "ovkcc/photo_ycc.h"
#include "ovkcc/tone.h"
#include "ovkcc/types.h"
#include "ovkcc/version.h"

#endif
