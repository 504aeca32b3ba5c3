// Linear RGB (sRGB primaries) to CIE XYZ with the D65 white, and back, as the CIE conversions
// use them.
#pragma once

#include <array>

#include "simd/bundle.h"

namespace ovk::perceptual {

using Matrix3 = std::array<std::array<float, 3>, 3>;

// Rows X, Y, Z; columns R, G, B. The row sums are the white point.
constexpr Matrix3 RgbToXyzMatrix{{{0.412453f, 0.357580f, 0.180423f},
                                  {0.212671f, 0.715160f, 0.072169f},
                                  {0.019334f, 0.119193f, 0.950227f}}};

// Rows R, G, B; columns X, Y, Z. Not the inverse of the other to the last digit.
constexpr Matrix3 XyzToRgbMatrix{{{3.240479f, -1.537150f, -0.498535f},
                                  {-0.969256f, 1.875991f, 0.041556f},
                                  {0.055648f, -0.204043f, 1.057311f}}};

// (w0 a + w1 b) + w2 c, every product and sum rounded to single precision. F is float or F32x4.
template <class F>
F Dot(const std::array<float, 3>& w, F a, F b, F c) {
  return (F(w[0]) * a + F(w[1]) * b) + F(w[2]) * c;
}

template <class F>
Triple<F> Multiply(const Matrix3& m, const Triple<F>& v) {
  return Map([&](const std::array<float, 3>& row) { return Dot(row, v[0], v[1], v[2]); }, m);
}

}  // namespace ovk::perceptual
