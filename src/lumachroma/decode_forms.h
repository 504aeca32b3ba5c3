// The arithmetic from Y, Cb, Cr to R, G, B. A form takes 16 pixels, one vector per channel.
#pragma once

#include "lumachroma/coefficients.h"
#include "lumachroma/dot_q16.h"

namespace ovk::lumachroma {

// A truncating form makes 254 of nominal white. Callers get that today, so it stays.
enum class Finish { Round, Truncate };

// The reference: exact sums, shifted once.
template <InverseMatrix M, Finish F = Finish::Round>
struct DecodeQ16 {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      constexpr int32_t Bias = F == Finish::Round ? HalfQ16 : 0;
      const I16x8 y = samples[0] - M.lumaOffset;
      const I16x8 cb = samples[1] - ChromaOffset, cr = samples[2] - ChromaOffset;
      return Triple<I16x8>{DotQ16<M.y, M.crToR, 0, Bias>(y, cr, cb),
                           DotQ16<M.y, -M.crToG, -M.cbToG, Bias>(y, cr, cb),
                           DotQ16<M.y, M.cbToB, 0, Bias>(y, cb, cr)};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// Products are floored, so it matters whether the sign of green's terms comes before or after.
enum class GreenTerms { Subtracted, NegativeAndAdded };

// The F12 and F13 forms: each product is floored to 2^(9 - Bits) by itself.
template <InverseMatrix M, int Bits, Finish F = Finish::Round,
          GreenTerms Green = GreenTerms::Subtracted>
struct DecodeScaled {
  static constexpr int Shift = Bits - 9;

  static I16x8 LumaTerm(I16x8 luma) {
    return MulHigh((luma - M.lumaOffset) << 7, M.y) + (F == Finish::Round ? 1 << (Shift - 1) : 0);
  }

  static Triple<I16x8> ChromaTerms(I16x8 blue, I16x8 red) {
    const I16x8 cb = (blue - ChromaOffset) << 7, cr = (red - ChromaOffset) << 7;
    const I16x8 green = Green == GreenTerms::Subtracted
                            ? -(MulHigh(cb, M.cbToG) + MulHigh(cr, M.crToG))
                            : MulHigh(cb, -M.cbToG) + MulHigh(cr, -M.crToG);
    return {MulHigh(cr, M.crToR), green, MulHigh(cb, M.cbToB)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      const I16x8 luma = LumaTerm(samples[0]);
      return Map([&](I16x8 chroma) { return (luma + chroma) >> Shift; },
                 ChromaTerms(samples[1], samples[2]));
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

}  // namespace ovk::lumachroma
