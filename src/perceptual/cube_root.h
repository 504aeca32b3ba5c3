// Cube roots that match the standard power function to the bit, as Lab and 8-bit LUV take them.
#pragma once

#include <cmath>

#include "simd/convert.h"

namespace ovk::perceptual {

// 1/3 rounded to single precision, then widened: the exponent that those conversions pass.
constexpr double ThirdOfSingle = 0.3333333432674408;

// pow(t, ThirdOfSingle) in double precision, in lanes where `wanted` is set; 0 elsewhere.
inline Pair<F64x2> ExactCubeRoots(F32x4 t, F32x4 wanted) {
  const unsigned lanes = TopBits(wanted);
  const auto root = [&](int lane) {
    return (lanes >> lane & 1) != 0 ? std::pow(double{t[lane]}, ThirdOfSingle) : 0.0;
  };
  return {F64x2::Of(root(0), root(1)), F64x2::Of(root(2), root(3))};
}

// The same, rounded to single precision.
inline F32x4 CubeRoots(F32x4 t, F32x4 wanted) { return ToSingles(ExactCubeRoots(t, wanted)); }

}  // namespace ovk::perceptual
