// The image statistics of the tone maps, and the fill that writes their empty results.
#pragma once

#include <cstddef>

#include "ovkcc/types.h"

namespace ovk::tone {

// Which sum: SumHintAccurate adds in double precision, every other value in float lanes.
enum SumHint : int32_t { SumHintFast = 1, SumHintAccurate = 2 };

// The checked forms: pointers, then the size; then one result is written.
Status ImageMax32f(const float* src, int srcStep, ImageSize roiSize, float* pMax);
Status ImageSum32f(const float* src, int srcStep, ImageSize roiSize, double* pSum, int32_t hint);
Status ImageMean32f(const float* src, int srcStep, ImageSize roiSize, double* pMean, int32_t hint);
Status FillImage8u(uint8_t value, uint8_t* dst, int dstStep, ImageSize roiSize);

// Kernels: no checks; width and height at least 1. Steps are in bytes.
void ImageMax32fKernel(const float* src, int srcStep, int width, int height, float* pMax);
void ImageSum32fKernel(const float* src, int srcStep, int width, int height, double* pSum);

// Images of more than this many pixels may be filled with streaming stores.
constexpr int64_t FillStreamingThreshold = 524288;

}  // namespace ovk::tone
