// The arithmetic of CIE L*u*v* to RGB. The "scalar" forms hold the exact divisions and rounding
// terms of per-pixel code, the "vector" forms the reciprocal estimates and truncation of a row's
// body; both compute four pixels at a time.
#pragma once

#include "perceptual/luv_forms.h"
#include "perceptual/xyz_forms.h"

namespace ovk::perceptual::luv {

constexpr float BlackCut = 9e-5f;   // lightness below which a pixel is black
constexpr float Knee = 7.9996247f;  // where 903.3 Y and 116 Y^(1/3) - 16 meet

// The white chromaticities of per-pixel integer code, to more digits.
constexpr float ScalarWhiteU = 0.19783941f;
constexpr float ScalarWhiteV = 0.46834221f;

enum class Code { Scalar, Vector };

// L, u and v from the samples of T: 8u and 16u by division or by rounded reciprocals.
template <class T, Code C>
Triple<F32x4> Decode(const Triple<F32x4>& s) {
  if constexpr (std::is_same_v<T, float>) {
    return s;
  } else {
    constexpr float Full = std::is_same_v<T, uint8_t> ? 255 : 65535;
    if constexpr (C == Code::Scalar) {
      return {(s[0] * 100.0f) / Full, (s[1] * RangeU) / Full - OffsetU,
              (s[2] * RangeV) / Full - OffsetV};
    } else {
      constexpr Triple<float> Scale =
          std::is_same_v<T, uint8_t> ? Triple<float>{0.39215687f, 1.3882353f, 1.0274510f}
                                     : Triple<float>{0.0015259022f, 0.0054016938f, 0.0039978637f};
      return {s[0] * Scale[0], s[1] * Scale[1] - OffsetU, s[2] * Scale[2] - OffsetV};
    }
  }
}

template <Code C>
F32x4 LuminanceOf(F32x4 l) {
  if constexpr (C == Code::Scalar) {
    const F32x4 t = (16.0f + l) / 116.0f;
    return Select(l >= Knee, (t * t) * t, l / 903.3f);
  } else {
    const F32x4 t = (l + 16.0f) * 0.0086206896f;
    return Select(l <= Knee, l * 0.0011070520f, t * (t * t));
  }
}

// How a form divides: exactly, or by the estimate as it is or refined once.
enum class Division { Exact, Estimate, Refined };

template <Division D>
F32x4 Divide(F32x4 a, F32x4 b) {
  if constexpr (D == Division::Exact) return a / b;
  if constexpr (D == Division::Estimate) return a * ReciprocalEstimate(b);
  if constexpr (D == Division::Refined) return a * Reciprocal(b);
}

// The guard on v', which divides next: none, or below (at most) a threshold.
struct NoGuard {
  static constexpr float threshold = 0;
  static constexpr bool inclusive = false;
};
struct TinyGuard {  // of the 32f code and of 8u BGR
  static constexpr float threshold = 1.1920929e-7f;
  static constexpr bool inclusive = false;
};
struct SmallGuard {  // of the tails of 16-bit rows
  static constexpr float threshold = 1.1920929e-5f;
  static constexpr bool inclusive = false;
};
struct VectorGuard {  // of the bodies of 8u and 16-bit rows
  static constexpr float threshold = 1.1920929e-5f;
  static constexpr bool inclusive = true;
};

// The white chromaticities of the 32f code and of the vector bodies, and of per-pixel integer code.
struct White {
  static constexpr float u = WhiteU;
  static constexpr float v = WhiteV;
};
struct ScalarWhite {
  static constexpr float u = ScalarWhiteU;
  static constexpr float v = ScalarWhiteV;
};

struct Xyz {
  F32x4 x, y, z;
};

// The order of the terms of Z: 3 q - 5 Y - X / 3, with X / 3 last or second, or by a product.
enum class ZTerms { ThirdLast, ThirdSecond, TimesThird };

template <Division D, class G, ZTerms Z, class W>
Xyz XyzOf(F32x4 l, F32x4 u, F32x4 v, F32x4 ys) {
  const F32x4 thirteenL = l * 13.0f;
  const F32x4 uPrime = Divide<D>(u, thirteenL) + W::u;
  F32x4 vPrime = Divide<D>(v, thirteenL) + W::v;
  if constexpr (G::threshold > 0) {
    const F32x4 small = G::inclusive ? Abs(vPrime) <= G::threshold : Abs(vPrime) < G::threshold;
    vPrime = Select(small, 9e-5f + vPrime, vPrime);
  }
  const F32x4 q = Divide<D>(ys, vPrime);
  const F32x4 x = D == Division::Exact ? (uPrime * 2.25f) * q : (2.25f * q) * uPrime;
  if constexpr (Z == ZTerms::ThirdLast) return {x, ys, (q * 3.0f - ys * 5.0f) - x / 3.0f};
  if constexpr (Z == ZTerms::ThirdSecond) return {x, ys, (q * 3.0f - x / 3.0f) - ys * 5.0f};
  if constexpr (Z == ZTerms::TimesThird) {
    return {x, ys, (q * 3.0f - ys * 5.0f) - 0.33333334f * x};
  }
}

// Blue of per-pixel integer code: its last term in double precision, with the double 1.057311,
// and the rounding term.
inline I32x4 ScalarBlue(const Xyz& c) {
  const Pair<F64x2> partial = ToDoubles(0.055648f * c.x - 0.204043f * c.y);
  const Pair<F64x2> z = ToDoubles(c.z);
  const auto sum = [](F64x2 p, F64x2 zz) { return (p + 0.5) + zz * 1.057311; };
  return Truncate(Pair<F64x2>{sum(partial[0], z[0]), sum(partial[1], z[1])});
}

inline Triple<F32x4> MatrixRgb(const Xyz& c) {
  return Multiply(XyzToRgbMatrix, Triple<F32x4>{c.x, c.y, c.z});
}

using enum Division;
using enum ZTerms;

template <size_t Count>
std::array<I32x4, Count> Blacken(F32x4 black, const std::array<I32x4, Count>& values) {
  return Map([&](I32x4 v) { return Unless(black, v); }, values);
}

// 32f, pixel by pixel; clamped to 0..1.
struct LuvToRgbFloat {
  Triple<F32x4> operator()(const Triple<F32x4>& luv) const {
    const auto [l, u, v] = luv;
    const F32x4 black = ~(l >= BlackCut);  // NaN too
    const Xyz c = XyzOf<Exact, TinyGuard, ThirdLast, White>(l, u, v, LuminanceOf<Code::Scalar>(l));
    return Map([&](F32x4 channel) { return Unless(black, channel); }, ClampAll{}(MatrixRgb(c)));
  }
};

template <class T>
constexpr float FullScale = std::is_same_v<T, uint8_t> ? 255.0f : 65535.0f;

// Red and green of per-pixel integer code, each with its rounding term, summed in the order of
// 8-bit or of 16-bit code.
template <class T>
Pair<F32x4> ScalarRedGreen(const Xyz& c) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    return {((3.240479f * c.x + 0.5f) - 1.53715f * c.y) - 0.498535f * c.z,
            ((-0.969256f * c.x + 0.5f) + 1.875991f * c.y) + 0.041556f * c.z};
  } else {
    return {((0.5f - 1.53715f * c.y) + 3.240479f * c.x) - 0.498535f * c.z,
            ((1.875991f * c.y + 0.5f) - 0.969256f * c.x) + 0.041556f * c.z};
  }
}

// Integer samples pixel by pixel, rounded, with the guard G on v'. 8-bit code takes X / 3 second
// in Z, 16-bit code last.
template <class T, class G>
struct LuvToRgbScalar {
  static constexpr ZTerms Z = std::is_same_v<T, uint8_t> ? ThirdSecond : ThirdLast;

  static Triple<I32x4> Compute(const Triple<F32x4>& samples) {
    const auto [l, u, v] = Decode<T, Code::Scalar>(samples);
    const F32x4 ys = LuminanceOf<Code::Scalar>(l) * FullScale<T>;
    const Xyz c = XyzOf<Exact, G, Z, ScalarWhite>(l, u, v, ys);
    const auto [r, g] = ScalarRedGreen<T>(c);
    return Blacken(l < BlackCut, Triple<I32x4>{Truncate(r), Truncate(g), ScalarBlue(c)});
  }

  auto operator()(const Triple<Vec<T>>& luv) const { return MapInFloats<T>(Compute, luv); }
};

// 8u: the BGR form with a guard on v', the tail of RGB rows without one.
template <class G>
using LuvToRgb8uScalar = LuvToRgbScalar<uint8_t, G>;
// 16u and 16s: the tail of a row.
template <class T>
using LuvToRgb16Scalar = LuvToRgbScalar<T, SmallGuard>;

// The body of a row: truncated, by reciprocal estimates, unrefined for 8-bit samples and refined
// for 16-bit ones. A lightness at the black cut is lifted, for 16-bit samples before they are
// decoded.
template <class T>
struct LuvToRgbVector {
  static constexpr bool Bytes = std::is_same_v<T, uint8_t>;

  static F32x4 Lifted(F32x4 l) { return Select(l <= BlackCut, l + BlackCut, l); }

  static Triple<I32x4> Compute(Triple<F32x4> samples) {
    if constexpr (!Bytes) samples[0] = Lifted(samples[0]);
    auto [l, u, v] = Decode<T, Code::Vector>(samples);
    if constexpr (Bytes) l = Lifted(l);
    const F32x4 ys = LuminanceOf<Code::Vector>(l) * FullScale<T>;
    constexpr Division D = Bytes ? Estimate : Refined;
    return TruncateEach(MatrixRgb(XyzOf<D, VectorGuard, TimesThird, White>(l, u, v, ys)));
  }

  auto operator()(const Triple<Vec<T>>& luv) const { return MapInFloats<T>(Compute, luv); }
};

using LuvToRgb8uVector = LuvToRgbVector<uint8_t>;
template <class T>
using LuvToRgb16Vector = LuvToRgbVector<T>;

}  // namespace ovk::perceptual::luv
