// Error diffusion: Floyd-Steinberg over the row above, Jarvis-Judice-Ninke and Stucki over the two
// rows above. Each pixel's error is known only once the pixel before it is done, so a row is a
// chain; the pixel step is written once over a lane type.
#pragma once

#include <algorithm>
#include <cstring>

#include "tone/ordered_dither.h"

namespace ovk::tone {

inline bool Either(bool a, bool b) { return a || b; }
inline F32x4 Either(F32x4 a, F32x4 b) { return a | b; }

// The neighbours whose errors reach a pixel, with their weights; x is the pixel's column.
struct FloydSteinberg {
  static constexpr int Border = 1;  // error elements on each side of a row
  static constexpr int Rows = 2;
};
struct JarvisJudiceNinke {
  static constexpr int Border = 2;
  static constexpr int Rows = 3;
  static constexpr float Two[4] = {1, 3, 5, 3}, Above[4] = {3, 5, 7, 5}, Left[2] = {5, 7};
  static constexpr float Scale = 1.0f / 48;
};
struct Stucki {
  static constexpr int Border = 2;
  static constexpr int Rows = 3;
  static constexpr float Two[4] = {1, 2, 4, 2}, Above[4] = {2, 4, 8, 4}, Left[2] = {4, 8};
  static constexpr float Scale = 1.0f / 42;
};

// The error that reaches a pixel. `a`, `b` and `c` give the errors of the row above, the row two
// above and the current row at an offset from the pixel.
template <class Pair, class F, class Above, class Current>
[[gnu::always_inline]] inline F GatherFloydSteinberg(const Above& a, const Current& c) {
  const F g = Pair::CanRoundLevels ? ((Lanes<F>(3.0f) * a(1) + Lanes<F>(5.0f) * a(0)) + a(-1))
                                   : ((Lanes<F>(3.0f) * a(1) + a(-1)) + Lanes<F>(5.0f) * a(0));
  return (g + Lanes<F>(7.0f) * c(-1)) * Lanes<F>(0.0625f);
}

// Each P_i gathers the three rows at x - 2 + i, the two rightmost of the current row being absent.
template <class Weights, class F, class TwoAbove, class Above, class Current>
[[gnu::always_inline]] inline F GatherTwoRows(const TwoAbove& b, const Above& a, const Current& c) {
  using W = Weights;
  const auto p = [&](int i) {
    return Lanes<F>(W::Two[i]) * b(i - 2) + Lanes<F>(W::Above[i]) * a(i - 2);
  };
  const F p0 = p(0) + Lanes<F>(W::Left[0]) * c(-2), p1 = p(1) + Lanes<F>(W::Left[1]) * c(-1);
  return ((((p0 + p(2)) + (p1 + p(3))) + b(2)) + Lanes<F>(W::Above[0]) * a(2)) * Lanes<F>(W::Scale);
}

// Places the diffused value v on a level: an end of the scale carries no error on, nothing else
// is clamped before the level is converted.
template <class Pair, bool FloydSteinbergKernel>
struct DiffusedLevel {
  // In the float Floyd-Steinberg kernels a value below 2^-23 counts as 0.
  static constexpr float Bottom = FloydSteinbergKernel && Pair::FromFloat ? 0x1p-23f : 0.0f;

  template <class F>
  [[gnu::always_inline]] auto operator()(F v, F threshold, F& error) const {
    const F step(steps.step);
    const auto atTop = v >= Lanes<F>(Pair::Top), below = v < Lanes<F>(Bottom);
    F q = ToFloat(Truncate(v * Lanes<F>(steps.inverse))) * step;
    F r = v - q;
    const auto up = r > threshold;
    q = Select(up, q + step, q);
    r = Select(up, v - q, r);
    error = Select(Either(atTop, below), Lanes<F>(0.0f), r);
    using I = decltype(Truncate(v));
    return Select(atTop, static_cast<I>(Pair::DstMax),
                  Select(below, static_cast<I>(Pair::DstMin),
                         Pair::template Sample<FloydSteinbergKernel>(q)));
  }

  LevelSteps steps;
};

}  // namespace ovk::tone

namespace ovk::tone {

// What the rows of one call share.
template <class Pair, class Method, bool Noise>
struct Diffusion {
  static constexpr bool IsFloydSteinberg = std::is_same_v<Method, FloydSteinberg>;

  Diffusion(int32_t intervals, uint32_t noise, uint8_t* base)
      : level{Pair::Steps(intervals)}, half(0.5f * level.steps.step) {
    if constexpr (Noise) {
      const float s = level.steps.step;
      const float low = (static_cast<float>(50 - static_cast<int>(noise)) * s) / 100.0f;
      const float high = (static_cast<float>(50 + static_cast<int>(noise)) * s) / 100.0f;
      tables = BuildNoiseTables(base, low, high);
    }
  }

  template <class F>
  F Threshold(uint32_t x, uint32_t rowTerm) const {
    if constexpr (Noise) {
      return Lanes<F>(tables.At(x, rowTerm));
    } else {
      return Lanes<F>(half);
    }
  }

  // One pixel: its working value, the error that reaches it, and its threshold.
  template <class F>
  [[gnu::always_inline]] auto Pixel(F sample, F gathered, F threshold, F& error) const {
    return level(sample + gathered, threshold, error);
  }

  DiffusedLevel<Pair, IsFloydSteinberg> level;
  float half;
  NoiseTables tables{};
};

// One row of one channel, pixel by pixel. `errors` are the rows two above (Jarvis-Judice-Ninke and
// Stucki only), above and current, each at the element of pixel 0.
template <class Pair, class Method, bool Noise>
void ErrorDiffusionRow(const Diffusion<Pair, Method, Noise>& call, const uint8_t* src, uint8_t* dst,
                       const std::array<float*, 3>& errors, int width, uint32_t rowTerm,
                       int pixelStride) {
  using Src = typename Pair::Src;
  using Dst = typename Pair::Dst;
  const float *b = errors[0], *a = errors[1];
  float* c = errors[2];
  for (int x = 0; x < width; ++x) {
    const auto above = [&](int i) { return a[x + i]; };
    const auto current = [&](int i) { return c[x + i]; };
    float gathered;
    if constexpr (Diffusion<Pair, Method, Noise>::IsFloydSteinberg) {
      gathered = GatherFloydSteinberg<Pair, float>(above, current);
    } else {
      gathered = GatherTwoRows<Method, float>([&](int i) { return b[x + i]; }, above, current);
    }
    const ptrdiff_t at = ptrdiff_t{x} * pixelStride;
    const float sample = Pair::template Working<float>(LoadOne<Src>(src + at * sizeof(Src)));
    const int32_t value =
        call.Pixel(sample, gathered, call.template Threshold<float>(x, rowTerm), c[x]);
    StoreOne<Dst>(dst + at * sizeof(Dst), value);
  }
}

// The row kernels by name. One Jarvis-Judice-Ninke and Stucki kernel serves both methods, whose
// weights it takes as its argument.
template <class Pair>
inline constexpr auto FloydSteinbergDitherRow = ErrorDiffusionRow<Pair, FloydSteinberg, false>;
template <class Pair>
inline constexpr auto FloydSteinbergNoiseDitherRow = ErrorDiffusionRow<Pair, FloydSteinberg, true>;
template <class Pair, class Method>
inline constexpr auto JarvisStuckiDitherRow = ErrorDiffusionRow<Pair, Method, false>;
template <class Pair, class Method>
inline constexpr auto JarvisStuckiNoiseDitherRow = ErrorDiffusionRow<Pair, Method, true>;

inline constexpr auto FloydSteinbergDither8uRow = FloydSteinbergDitherRow<Pair8u>;
inline constexpr auto FloydSteinbergNoiseDither8uRow = FloydSteinbergNoiseDitherRow<Pair8u>;
template <class Method>
inline constexpr auto JarvisStuckiDither8uRow = JarvisStuckiDitherRow<Pair8u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither8uRow = JarvisStuckiNoiseDitherRow<Pair8u, Method>;
inline constexpr auto FloydSteinbergDither16uRow = FloydSteinbergDitherRow<Pair16u>;
inline constexpr auto FloydSteinbergNoiseDither16uRow = FloydSteinbergNoiseDitherRow<Pair16u>;
template <class Method>
inline constexpr auto JarvisStuckiDither16uRow = JarvisStuckiDitherRow<Pair16u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither16uRow = JarvisStuckiNoiseDitherRow<Pair16u, Method>;
inline constexpr auto FloydSteinbergDither16sRow = FloydSteinbergDitherRow<Pair16s>;
inline constexpr auto FloydSteinbergNoiseDither16sRow = FloydSteinbergNoiseDitherRow<Pair16s>;
template <class Method>
inline constexpr auto JarvisStuckiDither16sRow = JarvisStuckiDitherRow<Pair16s, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither16sRow = JarvisStuckiNoiseDitherRow<Pair16s, Method>;
inline constexpr auto FloydSteinbergDither16u8uRow = FloydSteinbergDitherRow<Pair16u8u>;
inline constexpr auto FloydSteinbergNoiseDither16u8uRow = FloydSteinbergNoiseDitherRow<Pair16u8u>;
template <class Method>
inline constexpr auto JarvisStuckiDither16u8uRow = JarvisStuckiDitherRow<Pair16u8u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither16u8uRow =
    JarvisStuckiNoiseDitherRow<Pair16u8u, Method>;
inline constexpr auto FloydSteinbergDither16s8uRow = FloydSteinbergDitherRow<Pair16s8u>;
inline constexpr auto FloydSteinbergNoiseDither16s8uRow = FloydSteinbergNoiseDitherRow<Pair16s8u>;
template <class Method>
inline constexpr auto JarvisStuckiDither16s8uRow = JarvisStuckiDitherRow<Pair16s8u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither16s8uRow =
    JarvisStuckiNoiseDitherRow<Pair16s8u, Method>;
inline constexpr auto FloydSteinbergDither32f8uRow = FloydSteinbergDitherRow<Pair32f8u>;
inline constexpr auto FloydSteinbergNoiseDither32f8uRow = FloydSteinbergNoiseDitherRow<Pair32f8u>;
template <class Method>
inline constexpr auto JarvisStuckiDither32f8uRow = JarvisStuckiDitherRow<Pair32f8u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither32f8uRow =
    JarvisStuckiNoiseDitherRow<Pair32f8u, Method>;
inline constexpr auto FloydSteinbergDither32f16uRow = FloydSteinbergDitherRow<Pair32f16u>;
inline constexpr auto FloydSteinbergNoiseDither32f16uRow = FloydSteinbergNoiseDitherRow<Pair32f16u>;
template <class Method>
inline constexpr auto JarvisStuckiDither32f16uRow = JarvisStuckiDitherRow<Pair32f16u, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither32f16uRow =
    JarvisStuckiNoiseDitherRow<Pair32f16u, Method>;
inline constexpr auto FloydSteinbergDither32f16sRow = FloydSteinbergDitherRow<Pair32f16s>;
inline constexpr auto FloydSteinbergNoiseDither32f16sRow = FloydSteinbergNoiseDitherRow<Pair32f16s>;
template <class Method>
inline constexpr auto JarvisStuckiDither32f16sRow = JarvisStuckiDitherRow<Pair32f16s, Method>;
template <class Method>
inline constexpr auto JarvisStuckiNoiseDither32f16sRow =
    JarvisStuckiNoiseDitherRow<Pair32f16s, Method>;

}  // namespace ovk::tone
