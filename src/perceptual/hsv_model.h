// HSV: hue, saturation and value, for 8-bit and 16-bit samples, four pixels at a time.
//
// V is the largest of R, G and B, stored as it is. S is (V - min) / V on the sample scale. H is the
// hue in sixths of a turn, h in [0, 6) with 0 red, 2 green and 4 blue, as 255 h / 6 or
// 65535 h / 6; a stored H of 255 or 65535 is hue 0 again to the inverse.
#pragma once

#include "simd/arithmetic.h"
#include "simd/convert.h"

namespace ovk::perceptual::hsv {

// Which hue formula a pixel gets when two of its channels are the largest.
enum class Ties {
  Paired,     // red over green, blue over red, green over blue
  BlueFirst,  // blue over green over red
};

// The hue of each channel's formula, and the mask of the formula that a pixel gets.
struct Hues {
  F32x4 red, green, blue;
};

template <Ties T>
F32x4 ChooseHue(const Hues& hues, const Triple<F32x4>& rgb, F32x4 value) {
  const F32x4 isRed = rgb[0] == value, isGreen = rgb[1] == value, isBlue = rgb[2] == value;
  if constexpr (T == Ties::Paired) {
    const F32x4 blue = Unless(isGreen, isBlue), green = Unless(isRed, isGreen);
    return Select(blue, hues.blue, Select(green, hues.green, hues.red));
  } else {
    return Select(isBlue, hues.blue, Select(isGreen, hues.green, hues.red));
  }
}

// 8-bit samples. Both divisions are by the processor's reciprocal estimate, unrefined, so results
// near a rounding boundary vary by processor. Gray pixels compute with 255 added to V and d, which
// divides by no zero, and then give H = S = 0.
template <Ties T>
struct Forward8u {
  Triple<I32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const F32x4 value = Max(Max(r, g), b), range = value - Min(Min(r, g), b);
    const F32x4 gray = range == 0.0f;
    const F32x4 v = Select(gray, value + 255.0f, value), d = Select(gray, range + 255.0f, range);

    const F32x4 saturation = (ReciprocalEstimate(v) * d) * 255.0f;
    const F32x4 rd = ReciprocalEstimate(d);
    const F32x4 cr = (v - r) * rd, cg = (v - g) * rd, cb = (v - b) * rd;
    const F32x4 hue = ChooseHue<T>({cb - cg, (cr - cb) + 2.0f, (cg - cr) + 4.0f}, rgb, value);
    const F32x4 scaled = hue * 42.5f;  // 255 / 6
    const F32x4 turned = Select(scaled < 0.0f, scaled + 255.0f, scaled);
    return {Unless(gray, Round(turned)), Unless(gray, Round(saturation)), Truncate(value)};
  }
};

// 16-bit samples, with exact divisions; blue wins ties, then green.
struct Forward16u {
  Triple<I32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const F32x4 value = Max(Max(r, g), b), range = value - Min(Min(r, g), b);
    const F32x4 gray = range == 0.0f;  // black too
    const F32x4 v = Select(gray, 1.0f, value), d = Select(gray, 1.0f, range);

    const F32x4 saturation = (d / v) * 65535.0f + 0.5f;
    const F32x4 rd = 1.0f / d;
    const F32x4 cr = (v - r) * rd, cg = (v - g) * rd, cb = (v - b) * rd;
    const F32x4 hue =
        ChooseHue<Ties::BlueFirst>({cb - cg, (cr + 2.0f) - cb, (4.0f - cr) + cg}, rgb, value);
    const F32x4 turned = Select(hue + 1.1920929e-7f < 0.0f, hue + 6.0f, hue);
    const F32x4 scaled = (turned * 65535.0f) / 6.0f + 0.5f;
    return {Unless(gray, Truncate(scaled)), Unless(gray, Truncate(saturation)), Truncate(value)};
  }
};

// From HSV, for samples of `Full` (255 or 65535). Every p, q and t is rounded to nearest. A pixel
// with S = 0 needs no case of its own: m is 0, so p, q and t all equal V.
template <int Full>
struct Inverse {
  static constexpr float HueToSixths = Full == 255 ? 1.4117647f : 0.005493248f;  // 360 / Full
  static constexpr float ToFraction = Full == 255 ? 0.003921569f : 1.5259022e-5f;

  Triple<I32x4> operator()(const Triple<F32x4>& hsv) const {
    const auto [hue, s, v] = hsv;
    const F32x4 h = Unless(hue == float{Full}, (hue * 0.016666668f) * HueToSixths);
    const I32x4 sector = Truncate(h);  // 0 to 5
    const F32x4 f = h - ToFloat(sector);
    const F32x4 m = v * (s * ToFraction), fm = f * m;
    const F32x4 p = v - m, q = v - fm, t = p + fm;

    const auto bySector = [&](std::array<F32x4, 6> values) {
      F32x4 chosen = values[5];
      for (int i = 4; i >= 0; --i) chosen = Select(sector == i, values[i], chosen);
      return Round(chosen);
    };
    return {bySector({v, q, p, p, t, v}), bySector({t, v, v, q, p, p}),
            bySector({p, p, t, v, v, q})};
  }
};

}  // namespace ovk::perceptual::hsv
