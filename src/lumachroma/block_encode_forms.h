// The arithmetic from R, G, B to the luma of each pixel and the chroma of blocks of pixels. The
// chroma of a block is that of the sums of its pixels' channels, not the mean of their chroma.
#pragma once

#include "lumachroma/encode_forms.h"

namespace ovk::lumachroma {

// The reference, for blocks of four pixels: exact sums, shifted once. Luma is rounded, and the
// chroma of a block is its mean biased by 1/8 of a unit.
template <ForwardMatrix M, int Offset = LumaOffset>
struct EncodeBlocksQ16 {
  static U8x16 Luma(const Triple<U8x16>& pixels) {
    return PerPixel(EncodeQ16<M>::template Component<M.y, Offset>, pixels);
  }

  // From the sums of four pixels: (weights . sums + (128 + 1/8) 2^18) >> 18.
  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    constexpr int32_t Bias = ChromaOffset * 4 * OneQ16 + OneQ16 / 2;
    return {ExactDot<M.cb, Bias, 18>(sums), ExactDot<M.cr, Bias, 18>(sums)};
  }
};

// How a form finishes its sums of products: a bias is added and the sum shifted right.
struct Finishes {
  int lumaBias, lumaShift;
  int chromaBias, chromaShift;
};

// Each product is floored or rounded by itself: luma from the 256-fold or 128-fold samples of each
// pixel, chroma from the 32-fold sums of four.
template <ForwardMatrix M, Products P, Finishes F>
struct EncodeBlocksScaled {
  static U8x16 Luma(const Triple<U8x16>& pixels) {
    return ScaledLuma<M.y, P, F.lumaBias, F.lumaShift>(pixels);
  }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    return {ScaledSum<M.cb, P, 5, F.chromaBias, F.chromaShift>(sums),
            ScaledSum<M.cr, P, 5, F.chromaBias, F.chromaShift>(sums)};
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

}  // namespace ovk::lumachroma
