// The arithmetic of RGB to CIE L*u*v*. Each form computes four pixels at a time in single
// precision; where a Part of a row has a form of its own, the two differ only as their names say.
#pragma once

#include "perceptual/cie_matrices.h"
#include "perceptual/cube_root.h"
#include "perceptual/luv_common.h"
#include "perceptual/sample_encoding.h"

namespace ovk::perceptual {

// The division of the chromaticities: the estimate refined by one Newton step.
inline F32x4 Reciprocal(F32x4 d) {
  const F32x4 r = ReciprocalEstimate(d);
  return (r + r) - ((d * r) * r);
}

// c (1 + x)^(1/3) with x = (y - c^3) r, by the binomial series to x^Terms.
template <int Terms>
F32x4 SeriesCubeRoot(F32x4 y, I32x4 index) {
  constexpr float Coefficients[] = {0.33333334f,  0.11111111f,  0.061728396f, 0.041152265f,
                                    0.030178327f, 0.023472032f, 0.01900117f,  0.015834307f};
  const auto seed = [&](auto field) {
    const auto& t = CubeRootSeedTable;
    return F32x4::Of(t[index[0]].*field, t[index[1]].*field, t[index[2]].*field,
                     t[index[3]].*field);
  };
  const F32x4 c = seed(&CubeRootSeed::c), r = seed(&CubeRootSeed::r);
  const F32x4 x = (y - (c * c) * c) * r;
  F32x4 s = 1.0f + Coefficients[0] * x, power = x;
  Unroll<Terms - 1>([&](auto k) {
    power = power * x;
    const F32x4 term = Coefficients[k + 1] * power;
    s = k % 2 == 0 ? s - term : s + term;
  });
  return c * s;
}

// 32f: the table serves Y up to about 1.008. Beyond it, and for NaN, which counts as above the
// knee, the lightness comes from the cube root itself, so that no input reads past the table.
template <class IndexScale>
F32x4 FloatLightness(F32x4 y) {
  const F32x4 power = ~(y <= LuvKnee);
  const I32x4 index = Truncate(y * IndexScale::value);
  const I32x4 inTable = As<I32x4>(power) & (index >= 0) & (index <= 128);
  const F32x4 seeded = SeriesCubeRoot<8>(y, index & inTable) * 116.0f - 16.0f;
  F32x4 lightness = Select(power, seeded, y * 903.3f);
  const unsigned beyond = TopBits(As<F32x4>(As<I32x4>(power) & ~inTable));
  if (beyond != 0) {
    alignas(16) float lanes[4];
    Store(reinterpret_cast<uint8_t*>(lanes), lightness);
    for (int i = 0; i < 4; ++i) {
      if ((beyond >> i & 1) != 0) lanes[i] = 116.0f * std::cbrt(y[i]) - 16.0f;
    }
    lightness = Load<F32x4>(reinterpret_cast<const uint8_t*>(lanes));
  }
  return lightness;
}

struct Chromaticity {
  F32x4 u, v;
};

// u = (u' - u'n) 13 L, v = 13 L (v' - v'n).
inline Chromaticity Luv(F32x4 l, F32x4 uPrime, F32x4 vPrime) {
  const F32x4 thirteenL = l * 13.0f;
  return {(uPrime - WhiteU) * thirteenL, thirteenL * (vPrime - WhiteV)};
}

// u' = 4 X / D, v' = 9 Y / D with D = (3 Z + 15 Y) + X, by the refined reciprocal. A D of 0 is
// taken as 3.
inline Pair<F32x4> PrimesByReciprocal(const Triple<F32x4>& xyz) {
  const auto [x, y, z] = xyz;
  const F32x4 d = (z * 3.0f + y * 15.0f) + x;
  const F32x4 inverse = Reciprocal(Select(d == 0.0f, F32x4(3.0f), d));
  return {(x * 4.0f) * inverse, inverse * (y * 9.0f)};
}

// The body of a 32f row divides through a D of 0 as if it were 3; its tail takes u' = v' = 0 where
// Z is 0. For black both give u = v = -0.
enum class ZeroChroma { ThroughThree, WhereZIsZero };

template <class IndexScale, ZeroChroma Zero>
struct RgbToLuvFloat {
  Triple<F32x4> operator()(const Triple<F32x4>& rgb) const {
    const Triple<F32x4> xyz = Multiply(RgbToXyzMatrix, rgb);
    const F32x4 l = FloatLightness<IndexScale>(xyz[1]);
    auto [uPrime, vPrime] = PrimesByReciprocal(xyz);
    if constexpr (Zero == ZeroChroma::WhereZIsZero) {
      const F32x4 zero = xyz[2] == 0.0f;
      uPrime = Unless(zero, uPrime), vPrime = Unless(zero, vPrime);
    }
    const Chromaticity c = Luv(l, uPrime, vPrime);
    return {l, c.u, c.v};
  }
};

// 8u: the cube root of the standard power function, and true divisions. Where no sample lies
// close to an integer before its truncation, near roots give the same samples.
struct RgbToLuv8u {
  template <class Roots>
  static Triple<F32x4> Unrounded(const Triple<F32x4>& rgb, Roots roots) {
    const auto divide = [](F32x4 a, float b) { return Roots::Divide(a, b); };
    const auto [xs, ys, zs] = Multiply(RgbToXyzMatrix, rgb);
    const F32x4 x = divide(xs, 255.0f), y = divide(ys, 255.0f);
    const F32x4 power = y > LuvKnee;
    const F32x4 l = Select(power, roots(y, power) * 116.0f - 16.0f, y * 903.3f);
    const F32x4 black = y == 0.0f;
    const F32x4 d = (divide(zs, 255.0f) * 3.0f + x) + y * 15.0f;
    const F32x4 safe = Select(black, F32x4(1.0f), d);
    const Chromaticity c = Luv(l, Unless(black, Roots::Divide(x * 4.0f, safe)),
                               Unless(black, Roots::Divide(y * 9.0f, safe)));
    return {divide(l * 255.0f, 100.0f), divide((c.u + OffsetU) * 255.0f, RangeU) + 0.5f,
            divide((c.v + OffsetV) * 255.0f, RangeV) + 0.5f};
  }

  static Triple<I32x4> Compute(const Triple<F32x4>& rgb) {
    const Triple<F32x4> near = Unrounded(rgb, NearRoots{});
    return TruncateEach(AnyNearWhole(near) ? Unrounded(rgb, ExactRoots{}) : near);
  }

  auto operator()(const Triple<U8x16>& rgb) const { return MapInFloats<uint8_t>(Compute, rgb); }
};

// Float to integer: toward zero, or in the current rounding mode.
enum class Conversion { Truncate, Nearest };

template <Conversion C>
I32x4 Convert(F32x4 v) {
  return C == Conversion::Truncate ? Truncate(v) : Round(v);
}

// 16u and 16s, on the raw sums of 0..65535 samples. The conversions of the table index and of the
// three encodings differ between a row's body and tail, and the tail of 16u AC4 rows.
template <class T, Conversion Index, Conversion L, Conversion U, Conversion V>
struct RgbToLuv16 {
  static Triple<I32x4> Compute(const Triple<F32x4>& rgb) {
    const Triple<F32x4> xyz = Multiply(RgbToXyzMatrix, rgb);
    const F32x4 yn = xyz[1] * 1.5259022e-5f;
    const I32x4 index = Convert<Index>(xyz[1]) >> 9;
    const F32x4 l =
        Select(xyz[1] > 580.378f, SeriesCubeRoot<6>(yn, index) * 116.0f - 16.0f, yn * 903.3f);
    const auto [uPrime, vPrime] = PrimesByReciprocal(xyz);
    const Chromaticity c = Luv(l, uPrime, vPrime);
    return {Convert<L>(l * 655.35f), Convert<U>((c.u + OffsetU) * 185.12712f),
            Convert<V>((c.v + OffsetV) * 250.13359f + 0.5f)};
  }

  auto operator()(const Triple<Vec<T>>& rgb) const { return MapInFloats<T>(Compute, rgb); }
};

}  // namespace ovk::perceptual
