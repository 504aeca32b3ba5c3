// The arithmetic from Y, Cb, Cr (or Y, U, V) to R, G, B. A form takes 16 pixels, one vector per
// channel. Each matrix says what its luma offset is: 16 for video range, 0 where Y stands as it is.
#pragma once

#include "lumachroma/coefficients.h"
#include "lumachroma/dot_q16.h"

namespace ovk::lumachroma {

// What each channel adds before the final shift of an exact form. A form that truncates makes 254
// of nominal white; callers get that today, so it stays.
struct ChannelBiases {
  int32_t r, g, b;
};

constexpr ChannelBiases RoundEach{HalfQ16, HalfQ16, HalfQ16};
constexpr ChannelBiases TruncateEach{0, 0, 0};

// The reference: exact sums in Q16 on y = Y - offset, cb and cr, shifted once.
template <InverseMatrix M, ChannelBiases Bias = RoundEach>
struct DecodeQ16 {
  static Triple<I16x8> Pixel(const Triple<I16x8>& samples) {
    const I16x8 y = samples[0] - M.lumaOffset;
    const I16x8 cb = samples[1] - ChromaOffset, cr = samples[2] - ChromaOffset;
    return {DotQ16<M.y, M.crToR, 0, Bias.r>(y, cr, cb),
            DotQ16<M.y, -M.crToG, -M.cbToG, Bias.g>(y, cr, cb),
            DotQ16<M.y, M.cbToB, 0, Bias.b>(y, cb, cr)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return MapPartsAndPack<uint8_t>(Pixel, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// A form whose pixels are (luma term + chroma term) >> Shift, so that a chroma term can serve
// several pixels.
template <class Form>
concept SeparatesTerms = requires(I16x8 v) {
  Form::LumaTerm(v);
  Form::ChromaTerms(v, v);
  Form::Shift;
};

// 16 pixels of such a form, each with its own chroma.
template <SeparatesTerms Form>
Triple<U8x16> FromTerms(const Triple<U8x16>& pixels) {
  const auto half = [](const Triple<I16x8>& samples) {
    const I16x8 luma = Form::LumaTerm(samples[0]);
    return Map([&](I16x8 chroma) { return (luma + chroma) >> Form::Shift; },
               Form::ChromaTerms(samples[1], samples[2]));
  };
  return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
}

enum class Finish { Round, Truncate };

// Products are floored, so it matters whether the sign of green's terms comes before or after.
enum class GreenTerms { Subtracted, NegativeAndAdded };

// The scaled forms: y = Y - offset, cb and cr are taken 2^Scale-fold and multiplied by weights of
// Bits fractional bits, and each product is floored by itself. A matrix whose luma weight is one
// so passes luma unchanged.
template <InverseMatrix M, int Bits, Finish F = Finish::Round,
          GreenTerms Green = GreenTerms::Subtracted, int Scale = 7>
struct DecodeScaled {
  static constexpr int Shift = Bits + Scale - 16;
  static constexpr int Bias = F == Finish::Round && Shift > 0 ? 1 << (Shift - 1) : 0;

  static I16x8 LumaTerm(I16x8 luma) { return MulHigh((luma - M.lumaOffset) << Scale, M.y) + Bias; }

  static Triple<I16x8> ChromaTerms(I16x8 blue, I16x8 red) {
    const I16x8 cb = (blue - ChromaOffset) << Scale, cr = (red - ChromaOffset) << Scale;
    const I16x8 green = Green == GreenTerms::Subtracted
                            ? -(MulHigh(cb, M.cbToG) + MulHigh(cr, M.crToG))
                            : MulHigh(cb, -M.cbToG) + MulHigh(cr, -M.crToG);
    return {MulHigh(cr, M.crToR), green, MulHigh(cb, M.cbToB)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return FromTerms<DecodeScaled>(pixels);
  }
};

// F12 on the bytes as they stand: the offsets and the rounding half are folded into the chroma
// terms, which are floored before they are. Nothing else rounds.
template <InverseMatrix M, FoldedOffsets O>
struct DecodeFolded {
  static constexpr int Shift = 3;

  static I16x8 LumaTerm(I16x8 luma) { return MulHigh(luma << 7, M.y); }

  static Triple<I16x8> ChromaTerms(I16x8 blue, I16x8 red) {
    const I16x8 cb = blue << 7, cr = red << 7;
    return {MulHigh(cr, M.crToR) - O.r, O.g - (MulHigh(cb, M.cbToG) + MulHigh(cr, M.crToG)),
            MulHigh(cb, M.cbToB) - O.b};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return FromTerms<DecodeFolded>(pixels);
  }
};

// The forms that conversions of several samplings share.
using Reference601 = DecodeQ16<CoefSet601::InverseQ16>;
using SecondReference601 = DecodeQ16<CoefSet601::SecondInverseQ16>;
using ReferenceHdtv709 = DecodeQ16<CoefSet709Hdtv::InverseQ16>;
using F12 = DecodeScaled<CoefSet601::InverseF12, 12>;
using F13 = DecodeScaled<CoefSet601::InverseF13, 13>;
using TruncatedF13 =
    DecodeScaled<CoefSet601::SecondInverseF13, 13, Finish::Truncate, GreenTerms::NegativeAndAdded>;
using SignedF13Csc709 =
    DecodeScaled<CoefSet709Csc::InverseF13, 13, Finish::Round, GreenTerms::NegativeAndAdded>;

}  // namespace ovk::lumachroma
