// Per-channel sums of images: the family of the mean tone map's sum. Kernels take (src, step in
// bytes, width, height, sums), check nothing, and write one double per summed channel. Width may be
// 0, height at least 1.
//
// Integer sums are exact: samples stay in the narrowest lanes that cannot overflow, and move into
// 64-bit totals before they could. Float sums add each row in single-precision lanes, and the rows
// in the x87 unit at the precision of the caller's control word.
#pragma once

#include <cstdint>

namespace ovk::tone {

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
