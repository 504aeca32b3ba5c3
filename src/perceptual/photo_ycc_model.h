// PhotoYCC in floats, four pixels at a time: a luma Y' scaled by 1/1.402 and two colour
// differences, C1 from blue and C2 from red, about the offsets 156 and 137 of the 8-bit scale.
//
//   Y = 0.299 R + 0.587 G + 0.114 B    Y' = 0.7132668 Y
//   C1 = 0.4368627 (B - Y) + 156/255   C2 = k2 (R - Y) + 137/255
//
// and back, L = 1.3584 Y', c1 = 2.2179 (C1 - 156/255), c2 = 1.8215 (C2 - 137/255):
//
//   R = L + c2    G = (L - 0.194 c1) - 0.509 c2    B = L + c1
//
// on 0..1 for floats, and on 0..65535 for 16-bit samples, with the offsets 156 * 257 and 137 * 257.
#pragma once

#include "frame/gray_weights.h"
#include "simd/arithmetic.h"
#include "simd/convert.h"

namespace ovk::perceptual::photo_ycc {

struct Scale {
  float blueOffset, redOffset;
  float redDifference;  // k2
};

constexpr Scale FloatScale{0.6117647f, 0.5372549f, 0.53192f};
constexpr Scale SixteenBitScale{40092, 35209, 0.5319216f};

// How a value becomes a sample.
enum class Finish {
  None,         // floats stay as they are
  ClampToUnit,  // floats to 0..1; NaN stays NaN
  Round,        // in the caller's rounding mode
  Truncate,     // toward zero
};

template <Finish F>
auto Finished(F32x4 v) {
  if constexpr (F == Finish::None) return v;
  if constexpr (F == Finish::ClampToUnit) return Min(1.0f, Select(v < 0.0f, 0.0f, v));
  if constexpr (F == Finish::Round) return Round(v);
  if constexpr (F == Finish::Truncate) return Truncate(v);
}

template <Scale S, Finish F>
struct Forward {
  auto operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const auto [wr, wg, wb] = DefaultGrayWeights;
    const F32x4 y = (wr * r + wg * g) + wb * b;
    return Triple<decltype(Finished<F>(y))>{Finished<F>(0.7132668f * y),
                                            Finished<F>((b - y) * 0.4368627f + S.blueOffset),
                                            Finished<F>((r - y) * S.redDifference + S.redOffset)};
  }
};

template <Scale S, Finish F>
struct Inverse {
  auto operator()(const Triple<F32x4>& ycc) const {
    const auto [luma, c1, c2] = ycc;
    const F32x4 l = 1.3584f * luma;
    const F32x4 blue = (c1 - S.blueOffset) * 2.2179f, red = (c2 - S.redOffset) * 1.8215f;
    return Triple<decltype(Finished<F>(l))>{Finished<F>(l + red),
                                            Finished<F>((l - 0.194f * blue) - 0.509f * red),
                                            Finished<F>(l + blue)};
  }
};

// The last pixels of a 16-bit unsigned row, with premultiplied coefficients and truncation.
struct ForwardTail16u {
  Triple<I32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    return {Truncate(((0.213267f * r + 0.49999f) + 0.418688f * g) + 0.0813124f * b),
            Truncate(((-0.130621f * r + 40092.5f) - 0.256437f * g) + 0.387058f * b),
            Truncate(((0.372876f * r + 35209.5f) - 0.312237f * g) - 0.0606389f * b)};
  }
};

struct InverseTail16u {
  Triple<I32x4> operator()(const Triple<F32x4>& ycc) const {
    const auto [luma, c1, c2] = ycc;
    const F32x4 l = 1.3584f * luma + 0.49999f;
    const F32x4 blue = c1 - 40092.0f, red = c2 - 35209.0f;
    return {Truncate(1.8215f * red + l), Truncate((l - 0.4302726f * blue) - 0.92714345f * red),
            Truncate(l + 2.2179f * blue)};
  }
};

// The last pixels of a 16-bit signed row, factored as the model and truncated.
struct ForwardTail16s {
  Triple<I32x4> operator()(const Triple<F32x4>& rgb) const {
    const auto [r, g, b] = rgb;
    const auto [wr, wg, wb] = DefaultGrayWeights;
    const F32x4 y = (wr * r + wg * g) + wb * b;
    return {Truncate(0.7132668f * y + 0.49999f), Truncate((b - y) * 0.4368627f + 40092.5f),
            Truncate((r - y) * 0.5319216f + 35209.5f)};
  }
};

}  // namespace ovk::perceptual::photo_ycc
