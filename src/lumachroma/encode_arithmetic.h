// The pieces that the forms from R, G, B are made of: sums over pairs and blocks of pixels, exact
// dot products, and sums of 16-bit products that each round by themselves.
#pragma once

#include "lumachroma/coefficients.h"
#include "lumachroma/dot_q16.h"

namespace ovk::lumachroma {

constexpr Weights Doubled(Weights w) { return {2 * w.r, 2 * w.g, 2 * w.b}; }

// An offset and 1/Fraction of a unit (none if Fraction is 0), in units of 2^-Bits: what a form
// adds to a sum in those units before it shifts the sum right by Bits.
constexpr int32_t OffsetPlus(int32_t offset, int bits, int32_t fraction = 0) {
  return offset * (int32_t{1} << bits) + (fraction == 0 ? 0 : (int32_t{1} << bits) / fraction);
}

// (W.r r + W.g g + W.b b + Bias) >> Shift, exactly as 32-bit scalar code has it, for results that
// fit 16 bits.
template <Weights W, int32_t Bias, int Shift = 16>
I16x8 ExactDot(const Triple<I16x8>& rgb) {
  static_assert(Shift >= 16);
  return DotQ16<W.r, W.g, W.b, Bias>(rgb[0], rgb[1], rgb[2]) >> (Shift - 16);
}

// The sums of each channel over neighbouring pairs of pixels, 0..510.
inline Triple<I16x8> PairSums(const Triple<U8x16>& pixels) {
  return Map([](U8x16 v) { return AddPairs(v); }, pixels);
}

// The sums of each channel over the 2 x 2 blocks of two rows, 0..1020.
inline Triple<I16x8> BlockSums(const Triple<U8x16>& top, const Triple<U8x16>& bottom) {
  return Map([](I16x8 a, I16x8 b) { return a + b; }, PairSums(top), PairSums(bottom));
}

// The samples of 16 pixels as two halves of 16-bit lanes, the first 8 pixels first.
inline Pair<Triple<I16x8>> Halves(const Triple<U8x16>& pixels) {
  const auto wide = Map([](U8x16 v) { return Widen(v); }, pixels);
  return {{{wide[0][0], wide[1][0], wide[2][0]}, {wide[0][1], wide[1][1], wide[2][1]}}};
}

// Computes one value per pixel from its three samples, and packs the 16 of them.
template <class Compute>
U8x16 PerPixel(const Compute& compute, const Triple<U8x16>& pixels) {
  return PackSaturated<uint8_t>(Map(compute, Halves(pixels)));
}

// Computes three values per pixel from its three samples, and packs each of them.
template <class Compute>
Triple<U8x16> PerPixelTriple(const Compute& compute, const Triple<U8x16>& pixels) {
  return MapPartsAndPack<uint8_t>(compute, Map([](U8x16 v) { return Widen(v); }, pixels));
}

// Exact luma in Q16, whose bias may differ between the first and the second pixel of each pair.
template <Weights W, int32_t EvenBias, int32_t OddBias = EvenBias>
U8x16 ExactLuma(const Triple<U8x16>& pixels) {
  return PerPixel(
      [](const Triple<I16x8>& rgb) {
        const I16x8 even = ExactDot<W, EvenBias>(rgb);
        if constexpr (EvenBias == OddBias) {
          return even;
        } else {
          const I16x8 isEven = I16x8::Of(-1, 0, -1, 0, -1, 0, -1, 0);
          return Select(isEven, even, ExactDot<W, OddBias>(rgb));
        }
      },
      pixels);
}

// How each 16-bit product of a sample, or of a sum, with a weight is rounded.
enum class Products {
  Floored,            // floor(x w / 2^16), with the weight's sign
  FlooredMagnitudes,  // floor(x |w| / 2^16), x unsigned, negated where the weight is negative
  RoundedMagnitudes,  // (x |w| + 2^14) >> 15, negated where the weight is negative
};

template <int32_t W, Products P>
I16x8 Term(I16x8 x) {
  if constexpr (P == Products::Floored) return MulHigh(x, I16x8{static_cast<int16_t>(W)});
  const U16x8 magnitude{static_cast<uint16_t>(W < 0 ? -W : W)};
  const I16x8 product = P == Products::FlooredMagnitudes
                            ? As<I16x8>(MulHigh(As<U16x8>(x), magnitude))
                            : MulHighRounded(x, As<I16x8>(magnitude));
  return W < 0 ? -product : product;
}

// The sum of the three channels' products.
template <Weights W, Products P>
I16x8 ScaledDot(const Triple<I16x8>& lanes) {
  return Term<W.r, P>(lanes[0]) + Term<W.g, P>(lanes[1]) + Term<W.b, P>(lanes[2]);
}

// (ScaledDot of the values times 2^Scale + Bias) >> Shift, for sums of either sign.
template <Weights W, Products P, int Scale, int Bias, int Shift>
I16x8 ScaledSum(const Triple<I16x8>& values) {
  return (ScaledDot<W, P>(Map([](I16x8 v) { return v << Scale; }, values)) + Bias) >> Shift;
}

// The same for luma, whose sum is never negative and is taken as unsigned, so that Q16 weights
// serve.
template <Weights W, Products P, int Scale, int Bias, int Shift>
I16x8 ScaledLumaSum(const Triple<I16x8>& samples) {
  const I16x8 sum = ScaledDot<W, P>(Map([](I16x8 v) { return v << Scale; }, samples));
  return As<I16x8>((As<U16x8>(sum) + Bias) >> Shift);
}

// Luma of each pixel from the products of its samples' 256-fold if they are floored, or of their
// 128-fold if they are rounded.
// Luma weights are positive, so that floored products are those of the magnitudes, on unsigned
// lanes.
template <Weights W, Products P, int Bias, int Shift>
U8x16 ScaledLuma(const Triple<U8x16>& pixels) {
  constexpr bool Rounded = P == Products::RoundedMagnitudes;
  constexpr Products Luma = Rounded ? P : Products::FlooredMagnitudes;
  return PerPixel(ScaledLumaSum < W, Luma, Rounded ? 7 : 8, Bias, Shift >, pixels);
}

// What a form limits its samples to, as where 0 and 255 are reserved for synchronisation.
struct Range {
  uint8_t low, high;
};

constexpr Range SyncSafe{1, 254};

// A form whose every sample is limited to R.
template <class Form, Range R = SyncSafe>
struct Limited {
  template <class... Pixels>
  auto operator()(const Pixels&... pixels) const {
    return Map([](U8x16 v) { return Min(Max(v, U8x16{R.low}), U8x16{R.high}); }, Form{}(pixels...));
  }
};

}  // namespace ovk::lumachroma
