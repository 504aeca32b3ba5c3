// The arithmetic from Y, Cb, Cr to R, G, B where one chroma sample serves several pixels.
#pragma once

#include "lumachroma/decode_forms.h"

namespace ovk::lumachroma {

// One row of 16 pixels, from their luma and each channel's chroma terms.
template <SeparatesTerms Form>
Triple<U8x16> WithLuma(U8x16 luma, const Triple<Pair<I16x8>>& terms) {
  const Pair<I16x8> y = Map(Form::LumaTerm, Widen(luma));
  return Map(
      [&](const Pair<I16x8>& t) {
        return PackSaturated<uint8_t>(
            Pair<I16x8>{(y[0] + t[0]) >> Form::Shift, (y[1] + t[1]) >> Form::Shift});
      },
      terms);
}

// Two rows of 16 pixels that share their chroma, one sample of each for each pixel.
template <class Form>
Pair<Triple<U8x16>> DecodeTwoRows(U8x16 top, U8x16 bottom, U8x16 blue, U8x16 red) {
  if constexpr (SeparatesTerms<Form>) {
    const Pair<I16x8> cb = Widen(blue), cr = Widen(red);
    const Pair<Triple<I16x8>> halves{Form::ChromaTerms(cb[0], cr[0]),
                                     Form::ChromaTerms(cb[1], cr[1])};
    const auto terms = Generate<3>([&](auto c) { return Pair<I16x8>{halves[0][c], halves[1][c]}; });
    return {WithLuma<Form>(top, terms), WithLuma<Form>(bottom, terms)};
  } else {
    return {Form{}({top, blue, red}), Form{}({bottom, blue, red})};
  }
}

// The chroma terms of 8 pairs of pixels, one sample of Cb and of Cr for each pair, as the terms of
// the 16 pixels.
template <SeparatesTerms Form>
Triple<Pair<I16x8>> PairTerms(I16x8 cb, I16x8 cr) {
  return Map([](I16x8 t) { return Zip(t, t); }, Form::ChromaTerms(cb, cr));
}

// 16 pixels of a 4:2:2 row from their luma and the 8 samples of Cb and the 8 of Cr, in the first 8
// lanes, that serve them; each chroma term is computed once for its two pixels.
template <class Form>
struct Decode422 {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto [luma, blue, red] = pixels;
    if constexpr (SeparatesTerms<Form>) {
      return WithLuma<Form>(luma, PairTerms<Form>(Widen(blue)[0], Widen(red)[0]));
    } else {
      return Form{}({luma, ZipLow(blue, blue), ZipLow(red, red)});
    }
  }
};

// 16 pixels of rows 2k and 2k + 1 from their luma and the 8 samples of Cb and the 8 of Cr that
// serve them; each chroma term is computed once for its four pixels.
template <class Form>
struct Decode420 {
  Pair<Triple<U8x16>> operator()(const Triple<U8x16>& block) const {
    const auto [top, bottom, chroma] = block;
    if constexpr (SeparatesTerms<Form>) {
      const Pair<I16x8> cbcr = Widen(chroma);
      const Triple<Pair<I16x8>> terms = PairTerms<Form>(cbcr[0], cbcr[1]);
      return {WithLuma<Form>(top, terms), WithLuma<Form>(bottom, terms)};
    } else {
      const Pair<U8x16> doubled = Zip(chroma, chroma);
      return DecodeTwoRows<Form>(top, bottom, doubled[0], doubled[1]);
    }
  }
};

// 16 pixels of a 4:1:1 row from their luma, and Cb and Cr in lanes 0..3 and 8..11.
template <class Form>
struct Decode411 {
  Triple<U8x16> operator()(const Pair<U8x16>& pixels) const {
    const U8x16 cb = Permute(pixels[1], [](int i) { return i / 4; });
    const U8x16 cr = Permute(pixels[1], [](int i) { return 8 + i / 4; });
    return Form{}({pixels[0], cb, cr});
  }
};

}  // namespace ovk::lumachroma
