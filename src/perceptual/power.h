// The vector power function, by which the float gamma functions raise blocks of samples to the
// curve's exponent.
#pragma once

#include "ovkcc/types.h"

namespace ovk {

// A warning of PowConst32f alone: some element was 0 to a negative power, or a negative number to
// a power that is no integer. Its callers ignore it, so no export returns it.
constexpr Status StatusPowDomain = 19;

// dst[i] = src[i] to the power, for `len` elements; `src` may be `dst`. StatusBadSize for a `len`
// below 1 (tested first), StatusNullPointer, StatusPowDomain, or StatusOk. The results are those
// of the C99 power function to about half a unit in the last place, with its special values.
//
// For the call it masks all exceptions, and sets the x87 unit to 53-bit precision and rounding to
// nearest, where they differ, and restores what it changed. It always clears the x87 exception
// flags, and the SIMD ones (but the precision flag) where it did not change the SIMD controls.
Status PowConst32f(const float* src, float power, float* dst, int len);

// The callers' way to PowConst32f: a slot fixed at build time, which never holds another function.
struct PowerSlot {
  Status (*call)(const float* src, float power, float* dst, int len);
};
inline constexpr PowerSlot PowConst32fSlot{PowConst32f};

// Element `index` alone, wholly in double precision; writes StatusPowDomain to `status` where the
// C99 function would raise a domain or pole error.
void PowConst32fSpecial(const float* src, float power, float* dst, int index, Status* status);

}  // namespace ovk
