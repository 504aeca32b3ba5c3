// Cube roots that match the standard power function to the bit, as Lab and 8-bit LUV take them.
//
// pow(t, e) for e a little above 1/3 is cbrt(t) t^(e - 1/3). The root comes from an estimate of a
// few per cent refined by two Halley steps in single precision and a Newton step in double
// precision, the second factor from a rough logarithm to first order; together within about 2^-42
// of the exact power, whatever the processor's reciprocal estimates. Where that lies too close to
// the midpoint of two floats to tell how the standard function's result rounds, the lane asks the
// standard function itself: for 0.006 % of the floats in 0.008856..2.
#pragma once

#include <cmath>

#include "simd/convert.h"

namespace ovk::perceptual {

// 1/3 rounded to single precision, then widened: the exponent that those conversions pass.
constexpr double ThirdOfSingle = 0.3333333432674408;
constexpr double ExcessOverThird = ThirdOfSingle - 1.0 / 3;

// How close to the midpoint of two floats an estimate may lie and still round surely: in units
// of 2^-29 of the float's last place, which the 29 bits of a double below a float's hold. 2^14 of
// them are 2^-15 of that place, some 2^-38 of the value.
constexpr int64_t Doubt = int64_t{1} << 14;
constexpr int64_t Midpoint = int64_t{1} << 28;

// The processor's estimate of 1 / d, refined by one Newton step to about 2^-22.
inline F32x4 RefinedReciprocal(F32x4 d) {
  const F32x4 r = ReciprocalEstimate(d);
  return (r + r) - ((d * r) * r);
}

// ln t to within 1.1e-5, for positive normal t: with t = 2^e (1 + s), s in [-0.25, 0.5), a fit of
// ln(1 + s) of the fifth degree.
inline F32x4 RoughLogarithm(F32x4 t) {
  const I32x4 bits = As<I32x4>(t);
  const I32x4 exponent = (bits - 0x3F400000) >> 23;  // of t / 0.75
  const F32x4 s = As<F32x4>(bits - (exponent << 23)) - 1.0f;
  const F32x4 fit =
      ((((s * 0.12831185f - 0.25547373f) * s + 0.34053327f) * s - 0.50026996f) * s + 0.99985581f) *
          s +
      2.8092357e-6f;
  return ToFloat(exponent) * 0.6931472f + fit;
}

// The root in single precision, from an estimate of some per cent by the bits and two Halley
// steps: within some units of 2^-24 of cbrt(t), for positive normal t below 2^99.
inline F32x4 SingleCubeRoots(F32x4 t) {
  constexpr int Bias = 709921077;  // puts the exponent of t / 3 in place
  const F32x4 rough = As<F32x4>(Truncate(ToFloat(As<I32x4>(t)) * (1.0f / 3)) + Bias);
  // The first step gains enough from the bare reciprocal estimate; the second needs its refinement.
  const auto halley = [&](F32x4 y, auto reciprocal) {
    const F32x4 cube = (y * y) * y;
    return y * ((cube + t + t) * reciprocal(cube + cube + t));
  };
  return halley(halley(rough, ReciprocalEstimate), RefinedReciprocal);
}

// Estimates of pow(t, ThirdOfSingle): the single-precision root refined by a Newton step in double
// precision, to about 2^-42, with the excess of the exponent over 1/3 to first order.
inline Pair<F64x2> EstimatedCubeRoots(F32x4 t) {
  const F32x4 y = SingleCubeRoots(t);
  const Pair<F64x2> yd = ToDoubles(y), td = ToDoubles(t);
  const Pair<F64x2> step = ToDoubles(RefinedReciprocal((y * y) * 3.0f));
  const Pair<F64x2> excess = ToDoubles(RoughLogarithm(t) * static_cast<float>(ExcessOverThird));
  return Generate<2>([&](auto h) {
    const F64x2 root = yd[h] - ((yd[h] * yd[h]) * yd[h] - td[h]) * step[h];
    return root + root * excess[h];
  });
}

// The estimates rounded to single precision, and the lanes where that might not be the rounding
// of the exact value: those whose 29 bits below the float's lie near a midpoint, which adding
// Doubt - Midpoint brings to within 2 Doubt above 0, and those of t beyond 2^99.
struct RoundedEstimates {
  F32x4 values;
  unsigned doubtful;
};

inline RoundedEstimates RoundEstimates(const Pair<F64x2>& estimates) {
  const auto near = [&](F64x2 estimate) {
    const U64x2 shifted = As<U64x2>(estimate) + static_cast<uint64_t>(Doubt - Midpoint);
    return As<F32x4>((As<I32x4>(shifted) & static_cast<int32_t>(Midpoint * 2 - Doubt * 2)) == 0);
  };
  const F32x4 unsure = PickTwoEach<0, 2, 0, 2>(near(estimates[0]), near(estimates[1]));
  return {ToSingles(estimates), TopBits(unsure)};
}

// The estimates rounded to single precision where that is sure; in the other lanes that are
// wanted, and in the `unsure` ones, exact(lane).
template <class Exact>
F32x4 RoundSurely(const Pair<F64x2>& estimates, F32x4 wanted, F32x4 unsure, Exact exact) {
  const RoundedEstimates rounded = RoundEstimates(estimates);
  const unsigned ask = (rounded.doubtful | TopBits(unsure)) & TopBits(wanted);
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

// Where the estimates may fail: t so large that the steps in single precision overflow, or not a
// positive number.
inline F32x4 BeyondEstimates(F32x4 t) {
  return As<F32x4>(~((As<I32x4>(t) > 0) & (As<I32x4>(t) < 0x71000000)));
}

// pow(t, ThirdOfSingle) rounded to single precision, in lanes where `wanted` is set.
inline F32x4 CubeRoots(F32x4 t, F32x4 wanted) {
  return RoundSurely(EstimatedCubeRoots(t, wanted), wanted, BeyondEstimates(t),
                     [&](int lane) { return static_cast<float>(StandardCubeRoot(t[lane])); });
}

// The roots as CubeRoots gives them, or, for a result that is truncated to an integer with a
// margin to spare, within some units in the last place of them.
// Near ones come with divisions by the refined reciprocal or by the reciprocal of a constant,
// which are as near.
struct ExactRoots {
  F32x4 operator()(F32x4 t, F32x4 wanted) const { return CubeRoots(t, wanted); }
  static F32x4 Divide(F32x4 a, F32x4 b) { return a / b; }
  static F32x4 Divide(F32x4 a, float b) { return a / b; }
};
struct NearRoots {
  F32x4 operator()(F32x4 t, F32x4 wanted) const {
    return SingleCubeRoots(Select(wanted, t, F32x4(1.0f)));
  }
  static F32x4 Divide(F32x4 a, F32x4 b) { return a * RefinedReciprocal(b); }
  static F32x4 Divide(F32x4 a, float b) { return a * (1 / b); }
};

// Whether a lane of values that are about to be truncated lies within 1/1024 of an integer, or
// below 1/1024: there near roots could truncate otherwise than exact ones.
template <size_t Count>
bool AnyNearWhole(const std::array<F32x4, Count>& values) {
  constexpr float Margin = 1.0f / 1024;
  F32x4 near = F32x4(0.0f) != F32x4(0.0f);
  for (const F32x4 v : values) {
    const F32x4 fraction = v - ToFloat(Truncate(v));
    near = near | ~(v >= Margin) | ~(fraction >= Margin) | (fraction > 1 - Margin);
  }
  return Any(near);
}

}  // namespace ovk::perceptual
