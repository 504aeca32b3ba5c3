// The arithmetic from R, G, B to Y, Cb, Cr (and to Y, U, V). A form gives the luma of each of 16
// pixels, Luma(pixels), and the chroma of sums of samples, Chroma(sums); Encode444, Encode422,
// Encode420 and Encode411 say which samples are summed and where the results go. The chroma of a
// pair or block is that of the sums of its pixels' channels, not the mean of their chroma.
#pragma once

#include "lumachroma/encode_arithmetic.h"

namespace ovk::lumachroma {

// The biases of an exact form in Q16 for luma and in the units of its chroma sums. The first and
// second luma of a pair may differ.
struct ExactBiases {
  int32_t evenLuma, oddLuma;
  int32_t cb, cr;
};

// Exact sums, shifted once: luma by 16 bits, chroma by ChromaShift, which is 16 for one pixel, 17
// for the sums of a pair and 18 for those of four pixels.
template <ForwardMatrix M, ExactBiases B, int ChromaShift>
struct EncodeExact {
  static U8x16 Luma(const Triple<U8x16>& pixels) {
    return ExactLuma<M.y, B.evenLuma, B.oddLuma>(pixels);
  }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    return {ExactDot<M.cb, B.cb, ChromaShift>(sums), ExactDot<M.cr, B.cr, ChromaShift>(sums)};
  }
};

// How a scaled form finishes its sums of products: a bias is added and the sum shifted right. The
// chroma sums are first scaled by 2^chromaScale.
struct Finishes {
  int lumaBias, lumaShift;
  int chromaScale, chromaBias, chromaShift;
};

// Each product is floored or rounded by itself: luma from the 256-fold or 128-fold samples of each
// pixel, chroma from the scaled sums.
template <ForwardMatrix M, Products P, Finishes F>
struct EncodeScaled {
  static U8x16 Luma(const Triple<U8x16>& pixels) {
    return ScaledLuma<M.y, P, F.lumaBias, F.lumaShift>(pixels);
  }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    return {ScaledSum<M.cb, P, F.chromaScale, F.chromaBias, F.chromaShift>(sums),
            ScaledSum<M.cr, P, F.chromaScale, F.chromaBias, F.chromaShift>(sums)};
  }
};

// The luma of one form with the chroma of another.
template <class LumaForm, class ChromaForm>
struct LumaAndChroma {
  static U8x16 Luma(const Triple<U8x16>& pixels) { return LumaForm::Luma(pixels); }
  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) { return ChromaForm::Chroma(sums); }
};

// 16 pixels to their luma and chroma, each pixel's chroma from its own samples.
template <class Form>
struct Encode444 {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const Pair<Pair<I16x8>> chroma = Map(Form::Chroma, Halves(pixels));
    return {Form::Luma(pixels), PackSaturated<uint8_t>(Pair<I16x8>{chroma[0][0], chroma[1][0]}),
            PackSaturated<uint8_t>(Pair<I16x8>{chroma[0][1], chroma[1][1]})};
  }
};

// 16 pixels of a row to their luma and the chroma of their 8 pairs, in the first 8 lanes of Cb and
// of Cr.
template <class Form>
struct Encode422 {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto [cb, cr] = Form::Chroma(PairSums(pixels));
    return {Form::Luma(pixels), Narrow(cb), Narrow(cr)};
  }
};

// 16 pixels of rows 2k and 2k + 1 to the luma of each row and the chroma of their 8 blocks, Cb in
// the lower half of the last vector and Cr in the upper.
template <class Form>
struct Encode420 {
  Triple<U8x16> operator()(const Pair<Triple<U8x16>>& rows) const {
    const Triple<I16x8> sums = BlockSums(rows[0], rows[1]);
    return {Form::Luma(rows[0]), Form::Luma(rows[1]), PackSaturated<uint8_t>(Form::Chroma(sums))};
  }
};

// 16 pixels of a row to their luma and the chroma of their 4 blocks, Cb in lanes 0..3 of the second
// vector and Cr in lanes 8..11.
template <class Form>
struct Encode411 {
  Pair<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const Triple<I16x8> sums =
        Map([](I16x8 pairs) { return AddPairs(pairs, pairs); }, PairSums(pixels));
    return {Form::Luma(pixels), PackSaturated<uint8_t>(Form::Chroma(sums))};
  }
};

template <class Form>
struct EncodeLuma {
  U8x16 operator()(const Triple<U8x16>& pixels) const { return Form::Luma(pixels); }
};

// The biases that several kernels share: luma rounded in Q16, and the chroma of a pair's sums in
// Q17 plus a half or an eighth of a unit.
constexpr int32_t LumaHalfQ16 = OffsetPlus(LumaOffset, 16, 2);
constexpr int32_t PairChromaHalf = OffsetPlus(ChromaOffset, 17, 2);
constexpr int32_t PairChromaEighth = OffsetPlus(ChromaOffset, 17, 8);

// Floored Q15 luma, rounded, and the chroma of 32-fold sums of four pixels, biased by 1/8.
constexpr Finishes FlooredQ7{OffsetPlus(LumaOffset, 7, 2), 7, 5, OffsetPlus(ChromaOffset, 7, 8), 7};

// The reference at full resolution: exact sums, rounded once.
template <ForwardMatrix M>
using EncodeQ16 =
    Encode444<EncodeExact<M,
                          ExactBiases{LumaHalfQ16, LumaHalfQ16, OffsetPlus(ChromaOffset, 16, 2),
                                      OffsetPlus(ChromaOffset, 16, 2)},
                          16>>;

// The reference for blocks of four pixels: luma rounded, chroma biased by 1/8 of a unit.
template <ForwardMatrix M, int Offset = LumaOffset>
using EncodeBlocksQ16 =
    EncodeExact<M,
                ExactBiases{OffsetPlus(Offset, 16, 2), OffsetPlus(Offset, 16, 2),
                            OffsetPlus(ChromaOffset, 18, 8), OffsetPlus(ChromaOffset, 18, 8)},
                18>;

}  // namespace ovk::lumachroma
