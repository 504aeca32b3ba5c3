// Per-channel sums of images: the family of the mean tone map's sum. Kernels take (src, step in
// bytes, width, height, sums), check nothing, and write one double per summed channel. Width may be
// 0, height at least 1.
//
// Integer sums are exact: samples stay in the narrowest lanes that cannot overflow, and move into
// wider totals before they could. Float sums add each row in single-precision lanes, and the rows
// in the x87 unit at the precision of the caller's control word.
#pragma once

#include <cstdint>

namespace ovk::tone {

// The multi-channel 8-bit sums and all 16-bit sums of regions of up to this many pixels keep 32-bit
// channel totals, written once; larger regions keep 64-bit totals. The large 8-bit regime writes
// zeros through pSum first and then the sums so far after every row.
constexpr int64_t SmallSumLimit8u = 8421504;
constexpr int64_t SmallSumLimit16s = 65535;

// Whether a region sums in the small regime under `limit`. The pixel count is formed in 64 bits:
// with a step of 0 a region may hold 2^32 pixels or more, which 32 bits would wrap to a small
// count.
constexpr bool IsSmallSum(int width, int height, int64_t limit) {
  return int64_t{width} * height <= limit;
}

void ImageSum8uKernel(const uint8_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum8uC3Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum8uC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum8uAC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum16sKernel(const int16_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum16sC3Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum16sC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum16sAC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum);
void ImageSum32fC3Kernel(const float* src, int srcStep, int width, int height, double* pSum);
void ImageSum32fC4Kernel(const float* src, int srcStep, int width, int height, double* pSum);
void ImageSum32fAC4Kernel(const float* src, int srcStep, int width, int height, double* pSum);

}  // namespace ovk::tone
