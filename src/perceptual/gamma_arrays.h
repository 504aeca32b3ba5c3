// Array routines under the float gamma functions. Arrays of floats may lie at any address.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/walk.h"
#include "ovkcc/types.h"

namespace ovk {

// dst[i] = src[i] - value, or a plain copy when value compares equal to 0 (so for -0 too, which
// keeps a -0 sample negative). `src` may be `dst`. StatusNullPointer, StatusBadSize for a `len`
// below 1, or StatusOk.
Status SubConst32f(const uint8_t* src, float value, uint8_t* dst, int len);
// The same with dst[i] = src[i] + value.
Status AddConst32f(const uint8_t* src, float value, uint8_t* dst, int len);
// `len` floats, by CopyBytesStreaming.
Status CopyArray32f(const uint8_t* src, uint8_t* dst, int len);

// The calls of an array routine that together take `count` floats: call(first, len) for each.
// A row of a 64-bit build may hold more floats than `len` can count; it takes several calls.
template <class Call>
void InArrayCalls(ptrdiff_t count, const Call& call) {
  InPieces<ptrdiff_t{1} << 30>(count, call);
}

// Copies n bytes and returns dst. A copy of more than 128 KiB that is also larger than half the
// largest cache goes round the cache, with streaming stores and a fence after them.
uint8_t* CopyBytesStreaming(const uint8_t* src, uint8_t* dst, size_t n);

}  // namespace ovk
