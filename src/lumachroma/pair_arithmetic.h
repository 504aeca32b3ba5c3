// The pieces that forms with subsampled chroma are made of: per-pixel and per-pair sums, exact
// dot products, and products floored one by one.
#pragma once

#include "lumachroma/coefficients.h"
#include "lumachroma/dot_q16.h"

namespace ovk::lumachroma {

constexpr Weights Doubled(Weights w) { return {2 * w.r, 2 * w.g, 2 * w.b}; }

// (W.r r + W.g g + W.b b + Bias) >> Shift, exactly as 32-bit scalar code has it, for results that
// fit 16 bits.
template <Weights W, int32_t Bias, int Shift = 16>
I16x8 ExactDot(const Triple<I16x8>& rgb) {
  static_assert(Shift >= 16);
  return DotQ16<W.r, W.g, W.b, Bias>(rgb[0], rgb[1], rgb[2]) >> (Shift - 16);
}

// The sum of each pair of neighbouring lanes.
inline I16x8 SumsOfPairs(U8x16 v) { return MulAddPairs(v, I8x16(1)); }
inline I16x8 SumsOfPairs(const Pair<I16x8>& halves) {
  return PackSaturated<int16_t>(Map([](I16x8 v) { return MulAddPairs(v, I16x8(1)); }, halves));
}
inline Triple<I16x8> SumsOfPairs(const Triple<U8x16>& pixels) {
  return Map([](U8x16 v) { return SumsOfPairs(v); }, pixels);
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

// The first 8 lanes as bytes, saturated, in the first 8 lanes.
inline U8x16 Narrow(I16x8 v) { return PackSaturated<uint8_t>(Pair<I16x8>{v, v}); }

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

// Exact chroma of each pair from its sums: (W . sums + Bias) >> 17.
template <Weights W, int32_t Bias>
U8x16 ExactPairChroma(const Triple<U8x16>& pixels) {
  return Narrow(ExactDot<W, Bias, 17>(SumsOfPairs(pixels)));
}

// Luma from products of the samples' 256-fold, each floored to 1/256:
// (sum of floor(256 x w / 65536) + Bias) >> Shift, in unsigned lanes.
template <Weights W, int Bias, int Shift>
U8x16 LumaQ8(const Triple<U8x16>& pixels) {
  const auto half = [](int part, const Triple<U8x16>& rgb) {
    const auto scaled = Map([&](U8x16 v) { return WidenScaled(v)[part]; }, rgb);
    const U16x8 sum = MulHigh(scaled[0], U16x8{W.r}) + MulHigh(scaled[1], U16x8{W.g}) +
                      MulHigh(scaled[2], U16x8{W.b});
    return As<I16x8>((sum + Bias) >> Shift);
  };
  return PackSaturated<uint8_t>(Pair<I16x8>{half(0, pixels), half(1, pixels)});
}

// How a sum of floored products treats negative weights.
enum class NegativeWeights {
  Signed,      // each product with its weight, floored toward minus infinity
  Magnitudes,  // the products of positive weights, less those of the magnitudes of negative ones
};

// Sum of floor(x w / 65536) over the three channels, on lanes that have been scaled already.
template <Weights W, NegativeWeights P>
I16x8 ScaledDot(const Triple<I16x8>& scaled) {
  const auto term = [](I16x8 x, int32_t w) -> I16x8 {
    if constexpr (P == NegativeWeights::Signed) return MulHigh(x, I16x8(static_cast<int16_t>(w)));
    const I16x8 magnitude =
        As<I16x8>(MulHigh(As<U16x8>(x), U16x8(static_cast<uint16_t>(w < 0 ? -w : w))));
    return w < 0 ? -magnitude : magnitude;
  };
  return term(scaled[0], W.r) + term(scaled[1], W.g) + term(scaled[2], W.b);
}

// Chroma from each pair's sums times 2^Scale: (ScaledDot + Bias) >> Shift.
template <Weights W, NegativeWeights P, int Scale, int Bias, int Shift>
U8x16 ScaledPairChroma(const Triple<U8x16>& pixels) {
  const Triple<I16x8> sums = Map([](I16x8 v) { return v << Scale; }, SumsOfPairs(pixels));
  return Narrow((ScaledDot<W, P>(sums) + Bias) >> Shift);
}

// Every sample limited to 1..254, as where 0 and 255 are reserved for synchronisation.
template <class Form>
struct Limited {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return Map([](U8x16 v) { return Min(Max(v, U8x16(1)), U8x16(254)); }, Form{}(pixels));
  }
};

}  // namespace ovk::lumachroma
