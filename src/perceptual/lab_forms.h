// The arithmetic of CIE L*a*b* with the D65 white. A form takes a block of pixels, one vector (or
// pair of vectors) per channel, and computes four pixels at a time in single precision.
#pragma once

#include "perceptual/cie_matrices.h"
#include "perceptual/cube_root.h"
#include "perceptual/sample_encoding.h"

namespace ovk::perceptual {

// How the samples of each encoding stand for XYZ relative to the white, and for L, a and b.
struct LabFloat {
  static constexpr Triple<double> White{0.950456023, 1, 1.08875394};  // divisors, in double
  static constexpr Triple<float> InverseScale{0.950456f, 1, 1.0887539f};
};
// 8-bit RGB, with the white point folded into the scale of the samples.
struct LabScaled {
  static constexpr Triple<float> White{242.366f, 255.0f, 277.632f};
  static constexpr Triple<float> InverseScale = White;
};

constexpr float LabKnee = 0.008856f;  // of XYZ relative to the white; NaN takes the linear branch

// The forward matrix, its products summed in B, G, R order.
inline Triple<F32x4> LabXyz(const Triple<F32x4>& rgb) {
  return Map(
      [&](const std::array<float, 3>& w) {
        return (F32x4(w[2]) * rgb[2] + F32x4(w[1]) * rgb[1]) + F32x4(w[0]) * rgb[0];
      },
      RgbToXyzMatrix);
}

// v / divisor in double precision, rounded to single. The product with the reciprocal lies within
// a few units of 2^-53 of the quotient, so it rounds alike but where the quotient may lie within
// them of the midpoint of two floats (or below the normal range): there the division decides.
inline F32x4 DivideToSingle(F32x4 v, double divisor) {
  const Pair<F64x2> wide = ToDoubles(v);
  const Pair<F64x2> product{wide[0] * (1 / divisor), wide[1] * (1 / divisor)};
  constexpr uint64_t Units = 8;  // of 2^-29 of a float's last place, the last bit of a double
  const auto doubtful = [&](F64x2 p) {
    const U64x2 offset = As<U64x2>(p) + (Units - (uint64_t{1} << 28));
    const F64x2 nearMidpoint = As<F64x2>((As<I32x4>(offset) & ((1 << 29) - 2 * Units)) == 0);
    return nearMidpoint | ~(Abs(p) >= 0x1p-125);
  };
  if (!Any(doubtful(product[0]) | doubtful(product[1]))) return ToSingles(product);
  return ToSingles({wide[0] / F64x2(divisor), wide[1] / F64x2(divisor)});
}

template <class Roots = ExactRoots>
Triple<F32x4> RelativeToWhite(const Triple<F32x4>& xyz, LabFloat, Roots = {}) {
  return {DivideToSingle(xyz[0], LabFloat::White[0]), xyz[1],
          DivideToSingle(xyz[2], LabFloat::White[2])};
}

template <class Roots = ExactRoots>
Triple<F32x4> RelativeToWhite(const Triple<F32x4>& xyz, LabScaled, Roots = {}) {
  return Map([](F32x4 v, float white) { return Roots::Divide(v, white); }, xyz, LabScaled::White);
}

struct Lab {
  F32x4 l, a, b;
};

// Lightness from the unrounded root of Y in double precision, as the 16-bit encoding takes it.
enum class Lightness { Single, FromDoubleRoot };

template <class Encoding, Lightness Light = Lightness::Single, class Roots = ExactRoots>
Lab LabFromRgb(const Triple<F32x4>& rgb, Roots roots = {}) {
  const Triple<F32x4> t = RelativeToWhite(LabXyz(rgb), Encoding{}, roots);
  const Triple<F32x4> power = Map([](F32x4 v) { return v > LabKnee; }, t);
  const auto linear = [](F32x4 v) { return v * 7.787f + 0.13793103f; };
  const auto f = [&](int i) { return Select(power[i], roots(t[i], power[i]), linear(t[i])); };
  const F32x4 fx = f(0), fz = f(2);
  F32x4 fy, l;
  if constexpr (Light == Lightness::Single) {
    fy = f(1);
    l = Select(power[1], fy * 116.0f - 16.0f, t[1] * 903.3f);
  } else {
    // One estimate of the root of Y serves f(Y) and the lightness.
    const Pair<F64x2> root = EstimatedCubeRoots(t[1], power[1]);
    const F32x4 beyond = BeyondEstimates(t[1]);
    const auto exact = [&](int lane) { return StandardCubeRoot(t[1][lane]); };
    fy = Select(power[1],
                RoundSurely(root, power[1], beyond,
                            [&](int lane) { return static_cast<float>(exact(lane)); }),
                linear(t[1]));
    const F32x4 lightness =
        RoundSurely(Map([](F64x2 p) { return p * 116.0 - 16.0; }, root), power[1], beyond,
                    [&](int lane) { return static_cast<float>(exact(lane) * 116.0 - 16.0); });
    l = Select(power[1], lightness, t[1] * 903.3f);
  }
  return {l, (fx - fy) * 500.0f, (fy - fz) * 200.0f};
}

// RGB to Lab, stored as floats, as 8-bit samples (rounded) or as 16-bit ones (truncated).
template <class In, class Out>
struct RgbToLab {
  using Encoding = std::conditional_t<std::is_same_v<In, float>, LabFloat, LabScaled>;
  static constexpr Lightness Light =
      std::is_same_v<Out, uint16_t> ? Lightness::FromDoubleRoot : Lightness::Single;

  // 8-bit samples before their truncation.
  template <class Roots = ExactRoots>
  static Triple<F32x4> Unrounded8(const Lab& lab, Roots = {}) {
    return {Roots::Divide(lab.l * 255.0f, 100.0f) + 0.5f, lab.a + 128.5f, lab.b + 128.5f};
  }

  static auto Encode(const Lab& lab) {
    if constexpr (std::is_same_v<Out, float>) {
      return Triple<F32x4>{lab.l, lab.a, lab.b};
    } else if constexpr (std::is_same_v<Out, uint8_t>) {
      return TruncateEach(Unrounded8(lab));
    } else {
      return Triple<I32x4>{Truncate((lab.l * 65535.0f) / 100.0f),
                           Truncate((lab.a + 128.0f) * 255.0f),
                           Truncate((lab.b + 128.0f) * 255.0f)};
    }
  }

  // 8-bit samples do with near roots where none of them lies close to an integer.
  static auto Compute(const Triple<F32x4>& rgb) {
    if constexpr (std::is_same_v<Out, uint8_t>) {
      const Triple<F32x4> near =
          Unrounded8(LabFromRgb<Encoding, Light>(rgb, NearRoots{}), NearRoots{});
      if (!AnyNearWhole(near)) return TruncateEach(near);
    }
    return Encode(LabFromRgb<Encoding, Light>(rgb));
  }

  template <class Pixels>
  auto operator()(const Pixels& rgb) const {
    return MapInFloats<Out>(Compute, rgb);
  }
};

// Lab to RGB: the cubes have no linear segment, whatever the lightness.
template <class In, class Out>
struct LabToRgb {
  static Triple<F32x4> Decode(const Triple<F32x4>& lab) {
    if constexpr (std::is_same_v<In, float>) {
      const F32x4 p = (lab[0] + 16.0f) / 116.0f;
      return {lab[1] / 500.0f + p, p, p - lab[2] / 200.0f};
    } else {
      constexpr float Full = std::is_same_v<In, uint8_t> ? 255 : 65535;
      const auto chroma = [](F32x4 v) {
        return (std::is_same_v<In, uint8_t> ? v : v / 255.0f) - 128.0f;
      };
      const F32x4 p = (((lab[0] * 100.0f) / Full) + 16.0f) / 116.0f;
      return {chroma(lab[1]) / 500.0f + p, p, p - chroma(lab[2]) / 200.0f};
    }
  }

  static Triple<F32x4> Xyz(const Triple<F32x4>& f) {
    if constexpr (std::is_same_v<In, float>) {
      const Triple<float> s = LabFloat::InverseScale;
      return {((s[0] * f[0]) * f[0]) * f[0], (f[1] * f[1]) * f[1], ((s[2] * f[2]) * f[2]) * f[2]};
    } else {
      return Map([](F32x4 v, float s) { return ((s * v) * v) * v; }, f, LabScaled::InverseScale);
    }
  }

  // 8-bit from 8-bit Lab rounds half up, in double precision; from 16-bit Lab it truncates.
  static auto Encode(const Triple<F32x4>& rgb) {
    if constexpr (std::is_same_v<Out, float>) {
      return rgb;
    } else if constexpr (std::is_same_v<In, uint8_t>) {
      return Map(
          [](F32x4 v) {
            const Pair<F64x2> wide = ToDoubles(v);
            return Truncate(Pair<F64x2>{wide[0] + 0.5, wide[1] + 0.5});
          },
          rgb);
    } else {
      return TruncateEach(rgb);
    }
  }

  template <class Pixels>
  auto operator()(const Pixels& lab) const {
    return MapInFloats<Out>(
        [](const Triple<F32x4>& v) { return Encode(Multiply(XyzToRgbMatrix, Xyz(Decode(v)))); },
        lab);
  }
};

}  // namespace ovk::perceptual
