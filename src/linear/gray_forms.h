// The arithmetic of colour to gray. A form takes one vector's worth of pixels, one vector per
// channel, and gives their gray values. Results outside the type's range saturate.
#pragma once

#include "simd/convert.h"

namespace ovk::linear {

// The caller's weights w0, w1, w2 of source channels 0, 1 and 2 (floats, or doubles for doubles),
// only read; null selects the default gray weights.
template <class T>
using GrayWeights = const T*;

// floor(x) for |x| <= 2^40, made of 32-bit conversions, which the 32-bit build does without x87.
inline int64_t FloorToInteger(double x) {
  const auto high = static_cast<int32_t>(x / 65536.0);  // toward zero, and so is the rest
  const double rest = x - high * 65536.0;
  auto low = static_cast<int32_t>(rest);
  if (low > rest) --low;
  return int64_t{high} * 65536 + low;
}

// The 8-bit weights: q = floor(w * 32768 + 0.5), which for most weights lies in 0..65535. Weights
// beyond that, negative ones included, keep their sign and are held to 2^40, where the sums of
// three 8-bit products are still exact; NaN counts as 0.
struct GrayWeightsQ15 {
  explicit GrayWeightsQ15(const float* w) {
    for (int k = 0; k < 3; ++k) {
      constexpr double Most = 0x1p40;
      const double q = double{w[k]} * 32768.0 + 0.5;
      wide[k] = q != q ? 0 : FloorToInteger(q < -Most ? -Most : q > Most ? Most : q);
      fitsLanes = fitsLanes && wide[k] >= 0 && wide[k] <= 65535;
    }
  }

  std::array<int64_t, 3> wide{};
  bool fitsLanes = true;  // all three are unsigned 16-bit numbers
};

// The vector body: each product floored to 1/128 by itself, floor(256 s q / 65536), the sum
// rounded. It comes out at most one below the tail form. Sums of 65535 or more saturate, and so do
// their results.
struct GrayBodyQ15 {
  explicit GrayBodyQ15(const GrayWeightsQ15& w)
      : q{U16x8(static_cast<uint16_t>(w.wide[0])), U16x8(static_cast<uint16_t>(w.wide[1])),
          U16x8(static_cast<uint16_t>(w.wide[2]))} {}

  U8x16 operator()(const Triple<U8x16>& rgb) const {
    const Triple<Pair<U16x8>> times256 = Map(WidenScaled, rgb);
    const auto gray = [&](int part) {
      const auto term = [&](int k) { return MulHigh(times256[k][part], q[k]); };
      const U16x8 sum = AddSaturated(AddSaturated(term(0), term(1)), term(2));
      return As<I16x8>(AddSaturated(sum, U16x8(64)) >> 7);
    };
    return PackSaturated<uint8_t>(Pair<I16x8>{gray(0), gray(1)});
  }

  Triple<U16x8> q;
};

// The tail: the exact sum, rounded, (s0 q0 + s1 q1 + s2 q2 + 16384) >> 15.
struct GrayTailQ15 {
  explicit GrayTailQ15(const GrayWeightsQ15& w) : q(GrayBodyQ15(w).q) {}

  U8x16 operator()(const Triple<U8x16>& rgb) const {
    const Triple<Pair<I16x8>> wide = Map([](U8x16 v) { return Widen(v); }, rgb);
    const auto sum = [&](int part) {
      Pair<I32x4> total{I32x4(16384), I32x4(16384)};
      for (int k = 0; k < 3; ++k) {
        const U16x8 s = As<U16x8>(wide[k][part]);
        const Pair<U16x8> product = Zip(s * q[k], MulHigh(s, q[k]));  // low and high halves
        total = {total[0] + As<I32x4>(product[0]), total[1] + As<I32x4>(product[1])};
      }
      return Pair<I32x4>{total[0] >> 15, total[1] >> 15};
    };
    const Pair<I32x4> low = sum(0), high = sum(1);
    return PackSaturated<uint8_t>(Quad<I32x4>{low[0], low[1], high[0], high[1]});
  }

  Triple<U16x8> q;
};

// The tail with weights of any sign and size, one pixel at a time.
inline uint8_t GraySignedQ15(const GrayWeightsQ15& w, const uint8_t* rgb) {
  const int64_t sum = rgb[0] * w.wide[0] + rgb[1] * w.wide[1] + rgb[2] * w.wide[2] + 16384;
  const int64_t gray = sum >> 15;
  return static_cast<uint8_t>(gray < 0 ? 0 : gray > 255 ? 255 : gray);
}

// (w0 s0 + w1 s1) + w2 s2, rounded at each step in the caller's mode; lane by lane in vectors,
// each lane with its own weights.
template <class V>
V GraySum(const Triple<V>& w, const Triple<V>& s) {
  return AddInOrder(AddInOrder(MulInOrder(w[0], s[0]), MulInOrder(w[1], s[1])),
                    MulInOrder(w[2], s[2]));
}

struct GrayFloat {
  explicit GrayFloat(const float* weights)
      : w{F32x4(weights[0]), F32x4(weights[1]), F32x4(weights[2])} {}

  F32x4 operator()(const Triple<F32x4>& rgb) const { return GraySum(w, rgb); }

  Triple<F32x4> w;
};

// 16-bit samples, summed in floats and rounded in the caller's mode. Signed samples are lifted by
// 32768 first, and the weights apply to the lift too: this is the unsigned form on s + 32768.
template <bool Lifted>
struct GrayWords {
  explicit GrayWords(const float* weights) : sum(weights) {}

  static I32x4 Finish(F32x4 v) { return Round(Max(Min(v, F32x4(65535.0f)), F32x4(0.0f))); }

  U16x8 operator()(const Triple<U16x8>& samples) const {
    const U16x8 lift(Lifted ? 0x8000 : 0);
    const Triple<Pair<F32x4>> s = Map([&](U16x8 v) { return ToFloats(v ^ lift); }, samples);
    const auto gray = [&](int part) { return Finish(sum({s[0][part], s[1][part], s[2][part]})); };
    return PackSaturated<uint16_t>(Pair<I32x4>{gray(0), gray(1)}) ^ lift;
  }

  GrayFloat sum;
};

}  // namespace ovk::linear
