#pragma once

#include "simd/convert.h"

namespace ovk::lumachroma {

constexpr int32_t OneQ16 = 1 << 16;
constexpr int32_t HalfQ16 = OneQ16 / 2;

// (A a + B b + C c + Bias) >> 16, exactly as 32-bit scalar code has it.
//
// Weights need not fit a lane: each is split into a multiple of 65536, which passes the shift
// unharmed, and a signed 16-bit rest.
template <int32_t A, int32_t B, int32_t C, int32_t Bias>
I16x8 DotQ16(I16x8 a, I16x8 b, I16x8 c) {
  constexpr auto Whole = [](int32_t w) { return static_cast<int16_t>((w + HalfQ16) >> 16); };
  constexpr auto Rest = [](int32_t w) { return static_cast<int16_t>(w); };
  const auto sum = [&](I16x8 ab, I16x8 c0) {
    const I32x4 products = MulAddPairs(ab, ZipLow(I16x8(Rest(A)), I16x8(Rest(B)))) +
                           MulAddPairs(c0, ZipLow(I16x8(Rest(C)), I16x8(0)));
    return (products + Bias) >> 16;
  };
  const I16x8 rests = PackSaturated<int16_t>(Map(sum, Zip(a, b), Zip(c, c)));
  return rests + a * Whole(A) + b * Whole(B) + c * Whole(C);
}

}  // namespace ovk::lumachroma
