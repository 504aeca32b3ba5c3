// Masks from float comparisons, applied to integer lanes.
#pragma once

#include "simd/arithmetic.h"

namespace ovk::perceptual {

inline I32x4 Unless(F32x4 mask, I32x4 v) { return ovk::Unless(As<I32x4>(mask), v); }
inline I32x4 Select(F32x4 mask, I32x4 yes, I32x4 no) {
  return ovk::Select(As<I32x4>(mask), yes, no);
}

}  // namespace ovk::perceptual
