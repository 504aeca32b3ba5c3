// AHD demosaicing of the strips along the image's edges, where the window reaches past them and
// every sample is taken from the image's mirror image about its first and last rows and columns.
#pragma once

#include <cstdint>

#include "ovkcc/types.h"

namespace ovk {

// `src` is the origin of the whole image, `rect` the strip in its coordinates and inside it, `dst`
// the output pixel of the strip's first pixel, and `phase` the Bayer phase there (0 RGGB, 1 GBRG,
// 2 BGGR, 3 GRBG); any other phase does nothing. The work buffer holds 30 rows of at least
// rect.width + 6 samples. Only the strip's pixels and the buffer are written.
void AhdStrip8u(const uint8_t* src, int srcStep, ImageRect rect, uint8_t* dst, int dstStep,
                uint8_t* buffer, int bufferStep, int phase, int lastColumn, int lastRow);
void AhdStrip16u(const uint16_t* src, int srcStep, ImageRect rect, uint16_t* dst, int dstStep,
                 uint16_t* buffer, int bufferStep, int phase, int lastColumn, int lastRow);

}  // namespace ovk
