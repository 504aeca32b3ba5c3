// Extrema and searches of float images: the family of the tone maps' maximum. Kernels take
// (src, step in bytes, width, height, results...) or, for one row, (src, count, results...), check
// nothing and write their results once, at the end. Width and count may be 0, height at least 1.
#pragma once

#include <cstdint>

namespace ovk::tone {

void ImageMin32fKernel(const float* src, int srcStep, int width, int height, float* pMin);
void ImageMin32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMin);
void ImageMin32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMin);
void ImageMin32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMin);
void ImageMax32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMax);
void ImageMax32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMax);
void ImageMax32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMax);

void ImageMinMax32fKernel(const float* src, int srcStep, int width, int height, float* pMin,
                          float* pMax);
void ImageMinMax32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                            float* pMax);
void ImageMinMax32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                            float* pMax);
void ImageMinMax32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                             float* pMax);

// The extremum and where it first occurs, by rows and then columns; a column of `width` where the
// row that held it no longer holds the last row's fold (possible only through NaN).
void ImageMinIndex32fKernel(const float* src, int srcStep, int width, int height, float* pMin,
                            int* pIndexX, int* pIndexY);
void ImageMaxIndex32fKernel(const float* src, int srcStep, int width, int height, float* pMax,
                            int* pIndexX, int* pIndexY);

void RowMin32fC3(const float* src, int count, float* pMin);
void RowMax32fC3(const float* src, int count, float* pMax);
void RowMin32fC4(const float* src, int count, float* pMin);
void RowMax32fC4(const float* src, int count, float* pMax);
void RowMin32fAC4(const float* src, int count, float* pMin);
void RowMax32fAC4(const float* src, int count, float* pMax);

// The first pixel whose first float equals `value` (+0 equals -0, NaN equals nothing), or `count`.
void RowFindValue32fC3(const float* src, int count, float value, int* pIndex);
void RowFindValue32fC4(const float* src, int count, float value, int* pIndex);

}  // namespace ovk::tone
