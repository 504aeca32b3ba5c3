// The arithmetic from R, G, B to analogue YUV at full resolution, and the pieces that its 4:2:2 and
// 4:2:0 forms share. U and V are the colour differences B - Y and R - Y, scaled, around 128. The
// exact forms reproduce 32-bit scalar code; the others floor or round each 16-bit product by
// itself.
#pragma once

#include "lumachroma/encode_forms.h"

namespace ovk::lumachroma {

constexpr Weights YuvLuma = CoefSetYuv::LumaQ16;
constexpr Weights YuvLumaLight = CoefSetYuv::LightLumaQ16;
constexpr int32_t YuvU = CoefSetYuv::UQ16, YuvV = CoefSetYuv::VQ16;
constexpr Weights YuvLumaQ15 = CoefSetYuv::LumaQ15;
constexpr int16_t YuvUQ15 = CoefSetYuv::UQ15, YuvVQ15 = CoefSetYuv::VQ15;
constexpr Weights YuvLumaQ14 = CoefSetYuv::LumaQ14;
constexpr int16_t YuvUQ14 = CoefSetYuv::UQ14, YuvVQ14 = CoefSetYuv::VQ14;

// The weights that make 65536 x - luma, x being B or R.
template <Weights W>
constexpr Weights BlueLessLuma{-W.r, -W.g, OneQ16 - W.b};
template <Weights W>
constexpr Weights RedLessLuma{OneQ16 - W.r, -W.g, -W.b};

// floor(d w / 65536) for any weight below 65536.
template <int32_t W>
I16x8 Scale(I16x8 d) {
  if constexpr (W < 32768) return MulHigh(d, I16x8{W});
  return MulHigh(d, I16x8{static_cast<int16_t>(W - OneQ16)}) + d;
}

// Colour differences rounded to whole units with DiffBias, then scaled in Q(16 + Extra), where
// Extra is 0 for one pixel, 1 for the sums of a pair and 2 for those of a block.
template <int32_t DiffBias, int Extra, Weights L = YuvLuma, int32_t U = YuvU, int32_t V = YuvV>
Pair<I16x8> ExactUV(const Triple<I16x8>& sums) {
  const I16x8 blue = ExactDot<BlueLessLuma<L>, DiffBias>(sums);
  const I16x8 red = ExactDot<RedLessLuma<L>, DiffBias>(sums);
  return {(Scale<U>(blue) >> Extra) + ChromaOffset, (Scale<V>(red) >> Extra) + ChromaOffset};
}

// Twice the luma from Q15 products of the lanes, each floored: to 1/2 where they are 4-fold
// samples.
inline I16x8 TwiceLuma(const Triple<I16x8>& lanes) {
  return ScaledDot<YuvLumaQ15, Products::Floored>(lanes);
}

// U and V from twice the colour differences, by floored Q15 products.
inline Pair<I16x8> FlooredProductUV(I16x8 blue, I16x8 red) {
  return {MulHigh(blue, I16x8(YuvUQ15)) + ChromaOffset,
          MulHigh(red, I16x8(YuvVQ15)) + ChromaOffset};
}

// The luma of 16 pixels from 2^Shift times it, in two halves.
template <int Shift>
U8x16 LumaOf(const Pair<I16x8>& scaled) {
  return PackSaturated<uint8_t>(Map([](I16x8 v) { return v >> Shift; }, scaled));
}

// Exact luma of each pixel with LumaBias, and U and V of sums of 2^Extra pixels: the form of the
// subsampled exact kernels.
template <Weights L, int32_t LumaBias, int32_t DiffBias, int Extra, int32_t U = YuvU,
          int32_t V = YuvV>
struct YuvExact {
  static U8x16 Luma(const Triple<U8x16>& pixels) { return ExactLuma<L, LumaBias>(pixels); }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    return ExactUV<DiffBias, Extra, L, U, V>(sums);
  }
};

// Full resolution, exact: luma and colour differences each rounded with their own bias.
using YuvRounded = Encode444<YuvExact<YuvLuma, HalfQ16, HalfQ16, 0>>;
using YuvTruncated = Encode444<YuvExact<YuvLuma, 0, HalfQ16 - 1, 0>>;

// Luma that white gives as 254, and U and V straight from the samples in Q15.
constexpr ForwardMatrix YuvDirect{YuvLumaLight, CoefSetYuv::DirectUQ15, CoefSetYuv::DirectVQ15};
constexpr ForwardMatrix YuvDirectDoubled{YuvLumaLight, Doubled(YuvDirect.cb),
                                         Doubled(YuvDirect.cr)};

// Full resolution, exact, from the direct weights.
using YuvDirectQ15 = Encode444<
    EncodeExact<YuvDirectDoubled,
                ExactBiases{0, 0, OffsetPlus(ChromaOffset, 16), OffsetPlus(ChromaOffset, 16)}, 16>>;

// Luma from products of 256-fold samples floored to 1/256, U and V from products of 128-fold
// samples floored to 1/64. Every product floors, so white comes out as (254, 127, 127).
constexpr Finishes YuvFloored{0, 8, 7, OffsetPlus(ChromaOffset, 6), 6};
using YuvScaled = Encode444<EncodeScaled<YuvDirect, Products::Floored, YuvFloored>>;

// Twice the luma from products of 4-fold samples floored to 1/2, plus one, from which U and V are
// derived: white gives (255, 128, 128) and black (0, 127, 127).
struct YuvHalfStep {
  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    const Triple<I16x8> times4 = Map([](I16x8 v) { return v << 2; }, rgb);
    const auto [r, g, b] = times4;
    const I16x8 twice = TwiceLuma(times4) + 1;
    const auto [u, v] = FlooredProductUV((b >> 1) - twice, (r >> 1) - twice);
    return {twice >> 1, u, v};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const { return PerPixelTriple(Pixel, rgb); }
};

}  // namespace ovk::lumachroma
