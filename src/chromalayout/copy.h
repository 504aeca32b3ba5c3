// Byte copies of rows and planes that can pass the cache by. Every path writes the same bytes, a
// copy of the source; source and destination never overlap.
#pragma once

#include <cstdint>

#include "frame/cache_size.h"
#include "ovkcc/types.h"

namespace ovk::chromalayout {

// Rows shorter than this are never streamed.
constexpr int StreamingRowBytes = 64;

// Copies `length` >= 1 bytes. With `stream` set it may write with streaming stores, and then ends
// with a store fence.
void CopyRowStreaming(const uint8_t* src, uint8_t* dst, int length, bool stream);

// Whether that copy streams. It declines where the destination trails the source by 16 to 320 bytes
// modulo 64 KiB, and where fewer than 64 bytes are left once the destination is 16-aligned.
bool RowCopyStreams(const uint8_t* src, const uint8_t* dst, int length, bool stream);

// Copies a plane of width x height bytes; StatusNullPointer, StatusBadSize or StatusOk.
Status CopyPlane8u(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width,
                   int height);

// The same unchecked, for width and height of at least 1. It streams when the plane is large
// against the largest cache that the processor reports.
void CopyPlaneStreaming(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width,
                        int height);

// The same with the choice made; a plane whose rows lie without gaps is copied as one row.
void CopyPlane(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width, int height,
               bool stream);

// Whether that copy streams. A plane whose rows lie without gaps counts as one long row. The cache
// size is asked for, of `cacheSize`, only where the plane is large enough for it to matter.
template <class CacheSize>
bool PlaneCopyStreams(int srcStep, int dstStep, int width, int height, CacheSize cacheSize) {
  constexpr int64_t LeastBytes = 0x20000;
  const int64_t bytes = int64_t{width} * height;
  if (bytes > INT32_MAX) return true;  // such planes are copied row by row, passing the cache by
  const int64_t rowBytes = width == srcStep && width == dstStep ? bytes : width;
  return rowBytes >= StreamingRowBytes && bytes > LeastBytes &&
         OutgrowsHalfCache(bytes, cacheSize());
}

}  // namespace ovk::chromalayout
