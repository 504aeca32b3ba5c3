// More of the arithmetic from luma and chroma to R, G, B: exact forms with any luma offset and
// per-channel bias, the folded Q12 form, and forms whose luma is only shifted, never multiplied.
// Like those of decode_forms.h, each takes 16 pixels, one vector per channel.
#pragma once

#include "lumachroma/decode_forms.h"

namespace ovk::lumachroma {

// The bias that each channel adds before the final shift.
struct ChannelBiases {
  int32_t r, g, b;
};

constexpr ChannelBiases RoundEach{HalfQ16, HalfQ16, HalfQ16};
constexpr ChannelBiases TruncateEach{0, 0, 0};

// Exact sums in Q16 on y = Y - Offset, cb and cr, each channel with its own bias.
template <InverseMatrix M, int Offset, ChannelBiases Bias>
struct DecodeExact {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      const I16x8 y = samples[0] - Offset;
      const I16x8 cb = samples[1] - ChromaOffset, cr = samples[2] - ChromaOffset;
      return Triple<I16x8>{DotQ16<M.y, M.crToR, 0, Bias.r>(y, cr, cb),
                           DotQ16<M.y, -M.crToG, -M.cbToG, Bias.g>(y, cr, cb),
                           DotQ16<M.y, M.cbToB, 0, Bias.b>(y, cb, cr)};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// The F12 products on the raw samples, with both offsets folded into one term per channel, so that
// Y = 16 with neutral chroma gives exactly 0. Nothing rounds.
struct DecodeFoldedQ12 {
  static constexpr InverseMatrix M{4768, 6537, 3330, 1606, 8262};
  static constexpr int32_t RedOffset = 1783, GreenOffset = 1085, BlueOffset = 2214;  // in 1/8

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      const auto [y, cb, cr] = Map([](I16x8 v) { return v << 7; }, samples);
      const I16x8 luma = MulHigh(y, M.y);
      const I16x8 green = MulHigh(cb, M.cbToG) + MulHigh(cr, M.crToG) - GreenOffset;
      return Triple<I16x8>{(luma + (MulHigh(cr, M.crToR) - RedOffset)) >> 3, (luma - green) >> 3,
                           (luma + (MulHigh(cb, M.cbToB) - BlueOffset)) >> 3};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// Luma shifted left by LumaShift and taken as it is; cb and cr shifted left by ChromaShift and
// multiplied as in DecodeScaled. The sum is shifted back by LumaShift, rounded or not.
template <InverseMatrix M, int LumaShift, int ChromaShift, Finish F = Finish::Round,
          GreenTerms Green = GreenTerms::Subtracted>
struct DecodeShiftedLuma {
  static constexpr int Bias = F == Finish::Round && LumaShift > 0 ? 1 << (LumaShift - 1) : 0;

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      const I16x8 luma = (samples[0] << LumaShift) + Bias;
      const I16x8 cb = (samples[1] - ChromaOffset) << ChromaShift;
      const I16x8 cr = (samples[2] - ChromaOffset) << ChromaShift;
      const I16x8 green = Green == GreenTerms::Subtracted
                              ? -(MulHigh(cb, M.cbToG) + MulHigh(cr, M.crToG))
                              : MulHigh(cb, -M.cbToG) + MulHigh(cr, -M.crToG);
      return Map([&](I16x8 chroma) { return (luma + chroma) >> LumaShift; },
                 Triple<I16x8>{MulHigh(cr, M.crToR), green, MulHigh(cb, M.cbToB)});
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

}  // namespace ovk::lumachroma
