// Cube roots that match the standard power function to the bit, as Lab and 8-bit LUV take them.
//
// pow(t, e) for e a little above 1/3 is p0 (1 + u)^e, with p0 = pow(t0, e) from a table of the
// points t0 that halve each 1/128 of a binade, and u = (t - t0) / t0 at most 2^-8: a series of
// the fourth degree, in double precision, brings it within about 2^-44 of the exact power. Where
// that lies too close to the midpoint of two floats to tell how the standard function's result
// rounds, or t lies beyond the table, the lane asks the standard function itself: for 0.006 % of
// the floats in 0.008856..2.
#pragma once

#include <array>
#include <cmath>

#include "frame/constant_math.h"
#include "simd/convert.h"
#include "simd/shuffle.h"

namespace ovk::perceptual {

// 1/3 rounded to single precision, then widened: the exponent that those conversions pass.
constexpr double ThirdOfSingle = 0.3333333432674408;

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

// The table covers t in [2^-7, 2^2): nine binades of 128 points each.
constexpr int FirstRootBinade = 127 - 7;
constexpr int RootBinades = 9;

struct RootPoint {
  double power;       // pow(t0, ThirdOfSingle)
  double reciprocal;  // 1 / t0
};

constexpr std::array<RootPoint, RootBinades* 128> RootPoints = [] {
  std::array<RootPoint, RootBinades * 128> table{};
  for (int i = 0; RootPoint & point : table) {
    const auto bits = static_cast<uint32_t>((FirstRootBinade << 23) + (i++ << 16) + (1 << 15));
    const double t0 = std::bit_cast<float>(bits);
    point = {constant::Pow(t0, ThirdOfSingle), 1 / t0};
  }
  return table;
}();

// The binomial coefficients of (1 + u)^e.
constexpr std::array<double, 4> RootSeries = [] {
  std::array<double, 4> c{};
  double term = 1;
  for (int k = 0; k < 4; ++k) c[k] = term = term * (ThirdOfSingle - k) / (k + 1);
  return c;
}();

// Where the estimates fail: t beyond the table's range, or not a positive number.
inline F32x4 BeyondEstimates(F32x4 t) {
  const I32x4 bits = As<I32x4>(t);
  return As<F32x4>(
      ~((bits >= (FirstRootBinade << 23)) & (bits < ((FirstRootBinade + RootBinades) << 23))));
}

// Estimates of pow(t, ThirdOfSingle) for t in the table's range; others give some number.
inline Pair<F64x2> EstimatedCubeRoots(F32x4 t) {
  const I32x4 bits = As<I32x4>(t);
  const I32x4 index = Unless(BeyondEstimates(t), (bits >> 16) - (FirstRootBinade << 7));
  // t0 shares the binade of t, so t - t0 is exact.
  const Pair<F64x2> d = ToDoubles(t - As<F32x4>((bits & ~0xFFFF) | 0x8000));
  const auto point = [&](int lane) {
    return Load<F64x2>(reinterpret_cast<const uint8_t*>(&RootPoints[index[lane]]));
  };
  return Generate<2>([&](auto h) {
    const Pair<F64x2> p = Zip(point(2 * h), point(2 * h + 1));  // powers, reciprocals
    const F64x2 u = d[h] * p[1];
    const auto& c = RootSeries;
    const F64x2 series = (((F64x2(c[3]) * u + c[2]) * u + c[1]) * u + c[0]) * u;
    return p[0] + p[0] * series;
  });
}

// The estimates rounded to single precision, and the lanes where that might not be the rounding
// of the exact value: those whose 29 bits below the float's lie near a midpoint, which adding
// Doubt - Midpoint brings to within 2 Doubt above 0.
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
