// Cube roots that match the standard power function to the bit, as Lab and 8-bit LUV take them.
//
// pow(t, e) for e a little above 1/3 is cbrt(t) t^(e - 1/3). The root comes from an estimate of a
// few per cent refined by a Halley step in single and one in double precision, the second factor
// from the logarithm to first order; together within some units of 2^-53 of the exact power. Where
// that lies too close to the midpoint of two floats to tell how the standard function's result
// rounds, the lane asks the standard function itself.
#pragma once

#include <cmath>

#include "perceptual/logarithm.h"

namespace ovk::perceptual {

// 1/3 rounded to single precision, then widened: the exponent that those conversions pass.
constexpr double ThirdOfSingle = 0.3333333432674408;
constexpr double ExcessOverThird = ThirdOfSingle - 1.0 / 3;

// Relative to the value: how far an estimate may lie from the standard function's result.
constexpr double Doubt = 0x1p-40;

// (y^3 + 2t) / (2y^3 + t) y, which triples the digits of y as a cube root of t.
template <class F>
F HalleyStep(F y, F t) {
  const F cube = (y * y) * y;
  return y * ((cube + t + t) / (cube + cube + t));
}

// Estimates of pow(t, ThirdOfSingle) for positive normal t.
inline Pair<F64x2> EstimatedCubeRoots(F32x4 t) {
  constexpr int Bias = 709921077;  // puts the exponent of t / 3 in place
  const F32x4 rough = As<F32x4>(Truncate(ToFloat(As<I32x4>(t)) * (1.0f / 3)) + Bias);
  const Pair<F64x2> y = ToDoubles(HalleyStep(rough, t)), td = ToDoubles(t);
  const Pair<F64x2> logarithm = TableLogarithm(t);
  return Generate<2>([&](auto h) {
    const F64x2 root = HalleyStep(y[h], td[h]);
    return root + root * (logarithm[h] * ExcessOverThird);
  });
}

// The estimates rounded to single precision, and the lanes where that might not be the rounding
// of the exact value: near a midpoint, at a power of two (whose lower gap is smaller) or beyond
// the finite range.
struct RoundedEstimates {
  F32x4 values;
  unsigned doubtful;
};

inline RoundedEstimates RoundEstimates(const Pair<F64x2>& estimates) {
  const F32x4 rounded = ToSingles(estimates);
  const I32x4 bits = As<I32x4>(rounded);
  const Pair<F64x2> back = ToDoubles(rounded);
  const Pair<F64x2> halfGap = ToDoubles(As<F32x4>(bits & 0x7F800000) * 0x1p-24f);
  const auto near = [&](auto h) {
    const F64x2 off = Abs(Abs(estimates[h] - back[h]) - halfGap[h]);
    return As<F32x4>(~(off >= Abs(estimates[h]) * Doubt));  // NaN too
  };
  const F32x4 unsure = PickTwoEach<0, 2, 0, 2>(near(0), near(1));
  const I32x4 edge = ((bits & 0x7FFFFF) == 0) | (bits >= 0x7F000000);
  return {rounded, TopBits(unsure | As<F32x4>(edge))};
}

// The estimates rounded to single precision where that is sure; in the other lanes that are
// wanted, exact(lane).
template <class Exact>
F32x4 RoundSurely(const Pair<F64x2>& estimates, F32x4 wanted, Exact exact) {
  const RoundedEstimates rounded = RoundEstimates(estimates);
  const unsigned ask = rounded.doubtful & TopBits(wanted);
  if (ask == 0) return rounded.values;
  alignas(16) float lanes[4];
  Store(reinterpret_cast<uint8_t*>(lanes), rounded.values);
  for (int i = 0; i < 4; ++i) {
    if ((ask >> i & 1) != 0) lanes[i] = exact(i);
  }
  return Load<F32x4>(reinterpret_cast<const uint8_t*>(lanes));
}

inline double StandardCubeRoot(float t) { return std::pow(double{t}, ThirdOfSingle); }

// Estimates for the wanted lanes of t, which are positive; the others are left alone.
inline Pair<F64x2> EstimatedCubeRoots(F32x4 t, F32x4 wanted) {
  return EstimatedCubeRoots(Select(wanted, t, F32x4(1.0f)));
}

// pow(t, ThirdOfSingle) rounded to single precision, in lanes where `wanted` is set.
inline F32x4 CubeRoots(F32x4 t, F32x4 wanted) {
  return RoundSurely(EstimatedCubeRoots(t, wanted), wanted,
                     [&](int lane) { return static_cast<float>(StandardCubeRoot(t[lane])); });
}

}  // namespace ovk::perceptual
