// The arithmetic from R, G, B to YUV 4:2:2. A form takes 16 pixels of a row and gives their luma
// and the U and V of their 8 pairs. U and V always come from the sums of the pair, never from the
// luma that is stored.
#pragma once

#include "lumachroma/encode_forms.h"
#include "lumachroma/yuv_forms.h"

namespace ovk::lumachroma {

// Exact: each luma rounded with its bias, the colour differences of the pair's sums with theirs.
using YuvPairsTruncated = Encode422<YuvExact<YuvLuma, 0, OneQ16 - 1, 1>>;
using YuvPairsRounded = Encode422<YuvExact<YuvLuma, HalfQ16, HalfQ16, 1>>;

// Twice the luma, from a multiply-add of red and green and a product of blue, each floored to 1/2
// by itself; Plus is added to it. The colour differences take the pair's sums less half the sum of
// its two doubled lumas.
template <int Plus>
struct YuvPairsSplitProducts {
  static I16x8 Twice(const Triple<I16x8>& rgb) {
    const I16x8 weights = ZipLow(I16x8(YuvLumaQ15.r), I16x8(YuvLumaQ15.g));
    const auto redGreen = [&](I16x8 rg) { return MulAddPairs(rg, weights) >> 14; };
    const I16x8 rg = PackSaturated<int16_t>(Map(redGreen, Zip(rgb[0], rgb[1])));
    return rg + MulHigh(rgb[2] << 2, I16x8(YuvLumaQ15.b)) + Plus;
  }

  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    const Pair<I16x8> twice = Map(Twice, Halves(rgb));
    const I16x8 half = AddPairs(twice) >> 1;
    const Triple<I16x8> sums = PairSums(rgb);
    const auto [u, v] = FlooredProductUV(sums[2] - half, sums[0] - half);
    return {LumaOf<1>(twice), Narrow(u), Narrow(v)};
  }
};

// 64 times the luma, from products of 128-fold samples that are each rounded.
inline I16x8 LumaTimes64(const Triple<I16x8>& rgb) {
  return ScaledDot<YuvLumaQ14, Products::RoundedMagnitudes>(
      Map([](I16x8 v) { return v << 7; }, rgb));
}

// U and V from 64 times the colour differences, by rounded products.
inline Pair<I16x8> RoundedProductUV(I16x8 blue, I16x8 red) {
  return {(MulHighRounded(blue, I16x8(YuvUQ14)) >> 6) + ChromaOffset,
          (MulHighRounded(red, I16x8(YuvVQ14)) >> 6) + ChromaOffset};
}

struct YuvPairsRoundedProducts {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    const Pair<I16x8> times64 = Map(LumaTimes64, Halves(rgb));
    const I16x8 luma = AddPairs(times64);
    const Triple<I16x8> sums = PairSums(rgb);
    const auto [u, v] = RoundedProductUV((sums[2] << 6) - luma, (sums[0] << 6) - luma);
    return {LumaOf<6>(times64), Narrow(u), Narrow(v)};
  }
};

// Samples widened to ten bits, (257 x) >> 6, and products floored to 1/2 of the luma.
struct YuvPairsTenBit {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    const auto tenBits = [](U8x16 v) {
      const auto part = [](U8x16 x) { return As<I16x8>(As<U16x8>(x) >> 6); };
      return Pair<I16x8>{part(ZipLow(v, v)), part(ZipHigh(v, v))};
    };
    const Triple<Pair<I16x8>> wide = Map(tenBits, rgb);
    const Pair<I16x8> twice = {TwiceLuma({wide[0][0], wide[1][0], wide[2][0]}),
                               TwiceLuma({wide[0][1], wide[1][1], wide[2][1]})};
    const I16x8 luma = AddPairs(twice);
    const auto difference = [&](const Pair<I16x8>& x, int16_t weight) {
      return Narrow((MulHigh((AddPairs(x) >> 1) - luma, I16x8(weight)) >> 1) + ChromaOffset);
    };
    return {LumaOf<1>(twice), difference(wide[2], YuvUQ15), difference(wide[0], YuvVQ15)};
  }
};

// One pixel on its own, exact in Q15, with the biases of its colour differences in Q15.
template <int32_t BlueBias, int32_t RedBias>
struct YuvLoneQ15 {
  static constexpr Weights L = Doubled(YuvLumaQ15);

  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    const I16x8 blue = ExactDot<BlueLessLuma<L>, 2 * BlueBias>(rgb);
    const I16x8 red = ExactDot<RedLessLuma<L>, 2 * RedBias>(rgb);
    return {ExactDot<L, 0>(rgb), Scale<2 * YuvUQ15>(blue) + ChromaOffset,
            Scale<2 * YuvVQ15>(red) + ChromaOffset};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const { return PerPixelTriple(Pixel, rgb); }
};

}  // namespace ovk::lumachroma
