// The arithmetic of RGB to CIE XYZ and back. A form takes a block of pixels, one vector per
// channel.
#pragma once

#include "perceptual/cie_matrices.h"
#include "perceptual/sample_encoding.h"

namespace ovk::perceptual {

// A matrix in fixed point: each output is (w0 a + w1 b + w2 c) >> shift, the shift arithmetic.
struct FixedMatrix {
  std::array<std::array<int32_t, 3>, 3> rows;
  int shift;
};

// For 8-bit images; Qn is the real matrix times 2^n. The Q13 form departs from the rounded
// products in three places, and callers' results depend on it.
constexpr FixedMatrix RgbToXyzQ15{{{{13515, 11717, 5912}, {6969, 23434, 2365}, {634, 3906, 31137}}},
                                  15};
constexpr FixedMatrix RgbToXyzQ16{
    {{{27030, 23434, 11824}, {13937, 46868, 4729}, {1267, 7811, 62274}}}, 16};
constexpr FixedMatrix XyzToRgbQ13{
    {{{26546, -12591, -4083}, {-7939, 15368, 340}, {456, -1671, 8661}}}, 13};
constexpr FixedMatrix XyzToRgbQ16{
    {{{212368, -100738, -32671}, {-63521, 122944, 2723}, {3646, -13372, 69291}}}, 16};

// Every weight fits 16 bits, so the products come from multiply-adds of (a, b) and (c, 0) pairs.
template <FixedMatrix M>
struct FixedMatrixPairs {
  static Pair<I32x4> Output(const std::array<int32_t, 3>& w, const Pair<I16x8>& ab, I16x8 c0) {
    const I16x8 wab = ZipLow(I16x8(static_cast<int16_t>(w[0])), I16x8(static_cast<int16_t>(w[1])));
    const I16x8 wc = ZipLow(I16x8(static_cast<int16_t>(w[2])), I16x8(0));
    const auto part = [&](int i) {
      return (MulAddPairs(ab[i], wab) + MulAddPairs(Zip(c0, I16x8(0))[i], wc)) >> M.shift;
    };
    return {part(0), part(1)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const Triple<Pair<I16x8>> wide = Map([](U8x16 v) { return Widen(v); }, pixels);
    return Map(
        [&](const std::array<int32_t, 3>& w) {
          const Pair<I32x4> low = Output(w, Zip(wide[0][0], wide[1][0]), wide[2][0]);
          const Pair<I32x4> high = Output(w, Zip(wide[0][1], wide[1][1]), wide[2][1]);
          return PackSaturated<uint8_t>(Quad<I32x4>{low[0], low[1], high[0], high[1]});
        },
        M.rows);
  }
};

// Any weights, with 32-bit products.
template <FixedMatrix M>
struct FixedMatrixWide {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const Triple<Quad<I32x4>> wide = Map(WidenTwice, pixels);
    return Map(
        [&](const std::array<int32_t, 3>& w) {
          return PackSaturated<uint8_t>(
              Map([&](I32x4 x, I32x4 y,
                      I32x4 z) { return (x * w[0] + y * w[1] + z * w[2]) >> M.shift; },
                  wide[0], wide[1], wide[2]));
        },
        M.rows);
  }
};

// Clamps of the float results.
struct NoClamp {
  Triple<F32x4> operator()(const Triple<F32x4>& v) const { return v; }
};

// Z to 0..1, the lower bound first, so that NaN becomes 0.
struct ClampZ {
  Triple<F32x4> operator()(const Triple<F32x4>& v) const {
    return {v[0], v[1], Min(Max(v[2], 0.0f), 1.0f)};
  }
};

// Every channel to 0..1: below 0 gives 0, and NaN stays NaN.
struct ClampAll {
  Triple<F32x4> operator()(const Triple<F32x4>& v) const {
    return Map([](F32x4 x) { return Select(x < 0.0f, F32x4(0.0f), Min(1.0f, x)); }, v);
  }
};

// The float matrix. Integer results are truncated toward zero and saturated.
template <class T, const Matrix3& M, class Clamp = NoClamp>
struct FloatMatrix {
  auto operator()(const Triple<Vec<T>>& pixels) const {
    return MapInFloats<T>(
        [](const Triple<F32x4>& v) {
          const Triple<F32x4> result = Clamp{}(Multiply(M, v));
          if constexpr (std::is_same_v<T, float>) {
            return result;
          } else {
            return TruncateEach(result);
          }
        },
        pixels);
  }
};

}  // namespace ovk::perceptual
