// HLS: hue, lightness and saturation, four pixels at a time.
//
// L is (max + min) / 2 and S is (max - min) over the distance of max + min from black or from
// white, whichever is nearer. H is the hue in degrees, 0 red, 120 green and 240 blue, stored as
// 0..254 for 8-bit samples (255 stands for 360), 0..65534 for 16-bit ones and [0, 1) for floats.
// Where two channels tie for the largest, red wins, then green.
#pragma once

#include <limits>
#include <type_traits>

#include "simd/arithmetic.h"
#include "simd/convert.h"

namespace ovk::perceptual::hls {

// The hue formula of the largest channel, in degrees. `spread` divides 60 times the difference of
// the other two channels by max - min.
inline F32x4 Hue(const Triple<F32x4>& rgb, F32x4 max, auto spread) {
  const auto [r, g, b] = rgb;
  const F32x4 isRed = r == max, isGreen = g == max;
  const F32x4 difference = Select(isRed, g - b, Select(isGreen, b - r, r - g));
  const F32x4 part = spread(difference * 60.0f);
  const F32x4 hue = Select(isRed, part, Select(isGreen, part + 120.0f, part + 240.0f));
  return Select(hue < 0.0f, hue + 360.0f, hue);
}

// How an integer form divides: by the processor's reciprocal estimate, as it is or refined by one
// Newton-Raphson step. The estimate varies by processor, so results near a rounding boundary do.
enum class Reciprocal { Estimate, Refined };

template <Reciprocal R>
F32x4 ReciprocalOf(F32x4 x) {
  const F32x4 r = ReciprocalEstimate(x);
  if constexpr (R == Reciprocal::Refined) return (r + r) - (x * r) * r;
  return r;
}

// 8-bit and 16-bit samples, on the unsigned scale; every result is truncated. Gray pixels take
// 0.5 more for max - min and max + min, which divides by no zero, and then give H = S = 0.
template <int Full, Reciprocal R>
struct ForwardInteger {
  static constexpr float HueScale = Full == 255 ? 0.708333313f : 182.041672f;  // Full / 360

  Triple<I32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const F32x4 max = Max(Max(r, g), b), min = Min(Min(r, g), b);
    const F32x4 range = max - min, sum = min + max;
    const F32x4 gray = range == 0.0f;
    const F32x4 d = Select(gray, range + 0.5f, range), s = Select(gray, sum + 0.5f, sum);

    const F32x4 distance = Select(s * 0.5f <= Full / 2.0f, s, float{2 * Full} - s);
    const F32x4 saturation = (d * ReciprocalOf<R>(distance)) * float{Full};
    const F32x4 rd = ReciprocalOf<R>(d);
    const F32x4 hue = Hue(rgb, max, [&](F32x4 x) { return x * rd; });
    return {Unless(gray, Truncate(hue * HueScale)), Truncate(sum * 0.5f),
            Unless(gray, Truncate(saturation))};
  }
};

// Floats, with exact divisions. A pixel whose max - min is at most 2^-23 counts as gray; a NaN is
// no gray.
struct ForwardFloat {
  Triple<F32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const F32x4 max = Max(Max(r, g), b), min = Min(Min(r, g), b);
    const F32x4 range = max - min, sum = max + min, lightness = 0.5f * sum;
    const F32x4 gray = range <= 0x1p-23f;
    const F32x4 distance = Select(lightness <= 0.5f, sum, 2.0f - sum);
    const F32x4 d = Select(gray, 1.0f, range);

    const F32x4 saturation = d / Select(gray, 1.0f, distance);
    const F32x4 hue = Hue(rgb, max, [&](F32x4 x) { return x / d; }) / 360.0f;
    return {Unless(gray, hue), lightness, Unless(gray, saturation)};
  }
};

// The inverse, from the fractions of lightness and saturation and the hue in degrees, gives the
// values of R, G and B in 0..1. The two forms round differently in the last bit.
enum class Form {
  Multiplying,  // by a rounded 1/60
  Dividing,
};

template <Form F>
Triple<F32x4> FromFractions(F32x4 hue, F32x4 lightness, F32x4 saturation) {
  const F32x4 l = lightness, s = saturation;
  const F32x4 low = F == Form::Multiplying ? l * s + l : (s + 1.0f) * l;
  const F32x4 m2 = Select(l <= 0.5f, low, (l + s) - l * s), m1 = l * 2.0f - m2;
  const auto ramp = [&](F32x4 y) {
    return F == Form::Multiplying ? (y * 0.0166666675f) * (m2 - m1) : ((m2 - m1) * y) / 60.0f;
  };
  // m1 + ramp(x) below 60 degrees, m2 up to 180, m1 + ramp(240 - x) up to 240, and m1 from there
  // on, and for a NaN hue, which fails every test.
  const auto channel = [&](F32x4 x) {
    const F32x4 rising = x < 60.0f, level = Unless(rising, x < 180.0f);
    const F32x4 ramped = m1 + ramp(Select(rising, x, 240.0f - x));
    return Select(level, m2, Select(x < 240.0f, ramped, m1));
  };
  const F32x4 red = hue + 120.0f, blue = hue - 120.0f;
  return {channel(Select(red > 360.0f, red - 360.0f, red)), channel(hue),
          channel(Select(blue < 0.0f, blue + 360.0f, blue))};
}

// The models of the inverse leave gray pixels (S = 0) to this form: they give L in every channel,
// whatever the rounding mode.
template <class Form>
struct GrayAsLightness {
  template <class V>
  Triple<V> operator()(const Triple<V>& hls) const {
    using T = typename V::Lane;
    constexpr T Zero = std::is_integral_v<T> ? std::numeric_limits<T>::min() : T{0};  // 16s: offset
    const V gray = hls[2] == V(Zero);
    return Map([&](V v) { return Select(gray, hls[1], v); }, Form{}(hls));
  }
};

// 8-bit samples: every pixel alike, truncated.
struct Inverse8u {
  Triple<I32x4> operator()(const Triple<F32x4>& hls) const {
    const auto [h, l, s] = hls;
    constexpr float ToFraction = 0.00392156886f;  // 1 / 255
    const Triple<F32x4> rgb =
        FromFractions<Form::Multiplying>(h * 1.41176474f, l * ToFraction, s * ToFraction);
    return Map([](F32x4 v) { return Truncate(v * 255.0f); }, rgb);
  }
};

// 16-bit unsigned samples come out even, at most 65534: twice a value truncated to 0..32767. Gray
// pixels take the same way as others, where S = 0 makes every value the fraction of L, and so come
// out as L, L - 1 or L - 2, unless GrayAsLightness gives them L. Callers have always had both.
struct Inverse16u {
  // Limiting before the truncation is the same for the values that occur, which are not NaN.
  static I32x4 Even(F32x4 v) { return Truncate(Min(v * 32767.5f, 32767.0f)) << 1; }

  Triple<I32x4> operator()(const Triple<F32x4>& hls) const {
    const auto [h, l, s] = hls;
    constexpr float ToFraction = 1.52590219e-5f;  // 1 / 65535
    const Triple<F32x4> rgb =
        FromFractions<Form::Multiplying>(h * 0.00549324788f, l * ToFraction, s * ToFraction);
    return Map(Even, rgb);
  }
};

// 16-bit signed samples, on the unsigned scale. The multiplying form rounds to nearest and the
// dividing one all but so, so that the two can be a unit apart.
template <Form F>
struct Inverse16s {
  Triple<I32x4> operator()(const Triple<F32x4>& hls) const {
    const auto [h, l, s] = hls;
    const Triple<F32x4> rgb =
        F == Form::Multiplying
            ? FromFractions<F>(h * 0.00549324788f, l * 1.52590219e-5f, s * 1.52590219e-5f)
            : FromFractions<F>((h * 360.0f) / 65535.0f, l / 65535.0f, s / 65535.0f);
    return Map(
        [](F32x4 v) {
          return F == Form::Multiplying ? Round(v * 65535.0f) : Truncate(v * 65535.0f + 0.49999f);
        },
        rgb);
  }
};

// Floats, not clamped. The two forms can differ in the last bit.
template <Form F>
struct InverseFloat {
  Triple<F32x4> operator()(const Triple<F32x4>& hls) const {
    return FromFractions<F>(hls[0] * 360.0f, hls[1], hls[2]);
  }
};

}  // namespace ovk::perceptual::hls
