// The arithmetic from R, G, B to the luma of each pixel and the chroma of blocks of pixels. The
// chroma of a block is that of the sums of its pixels' channels, not the mean of their chroma.
#pragma once

#include "lumachroma/encode_forms.h"

namespace ovk::lumachroma {

// The sums of each channel over neighbouring pairs of pixels, 0..510.
inline Triple<I16x8> PairSums(const Triple<U8x16>& pixels) {
  return Map([](U8x16 v) { return MulAddPairs(v, I8x16(1)); }, pixels);
}

// What a form limits its results to.
struct Range {
  int low = 0;
  int high = 255;
};

template <Range R>
I16x8 Limit(I16x8 v) {
  constexpr auto Low = static_cast<int16_t>(R.low), High = static_cast<int16_t>(R.high);
  if constexpr (Low > 0) v = Max(v, I16x8{Low});
  if constexpr (High < 255) v = Min(v, I16x8{High});
  return v;
}

// The reference, for blocks of four pixels: exact sums, shifted once. Luma is rounded, and the
// chroma of a block is its mean biased by 1/8 of a unit.
template <ForwardMatrix M, int Offset = LumaOffset, Range R = Range{}>
struct EncodeBlocksQ16 {
  static U8x16 Luma(const Triple<U8x16>& pixels) {
    const auto half = [](const Triple<I16x8>& rgb) {
      return std::array{Limit<R>(EncodeQ16<M>::template Component<M.y, Offset>(rgb))};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels))[0];
  }

  // From the sums of four pixels: (weights . sums + (128 + 1/8) 2^18) >> 18.
  template <Weights W>
  static I16x8 ChromaOf(const Triple<I16x8>& sums) {
    constexpr int32_t Bias = ChromaOffset * 4 * OneQ16 + OneQ16 / 2;
    return Limit<R>(DotQ16<W.r, W.g, W.b, Bias>(sums[0], sums[1], sums[2]) >> 2);
  }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    return {ChromaOf<M.cb>(sums), ChromaOf<M.cr>(sums)};
  }
};

enum class Products {
  Floored,  // the high half of 256 x a sample, or of 32 x a sum, times a weight
  Rounded,  // the same rounded, of 128 x a sample or of 32 x a sum
};

// How a form finishes its sums of products: a bias is added and the sum shifted right.
struct Finishes {
  int lumaBias, lumaShift;
  int chromaBias, chromaShift;
  Range range{};
};

// Each product is floored or rounded by itself, and that of a negative weight is the negated
// product of its magnitude. Luma takes each pixel; chroma, the sums of four.
template <ForwardMatrix M, Products P, Finishes F>
struct EncodeBlocksScaled {
  template <int32_t Weight>
  static I16x8 Term(I16x8 lanes) {
    constexpr auto Magnitude = static_cast<uint16_t>(Weight < 0 ? -Weight : Weight);
    const I16x8 product = P == Products::Floored
                              ? As<I16x8>(MulHigh(As<U16x8>(lanes), U16x8{Magnitude}))
                              : MulHighRounded(lanes, As<I16x8>(U16x8{Magnitude}));
    return Weight < 0 ? -product : product;
  }

  template <Weights W, int Bias, int Shift>
  static I16x8 Component(const Triple<I16x8>& lanes) {
    const I16x8 sum = Term<W.r>(lanes[0]) + Term<W.g>(lanes[1]) + Term<W.b>(lanes[2]);
    return Limit<F.range>((sum + Bias) >> Shift);
  }

  static U8x16 Luma(const Triple<U8x16>& pixels) {
    const auto lanes = [](U8x16 v) {
      if constexpr (P == Products::Floored) {
        return Map([](U16x8 times256) { return As<I16x8>(times256); }, WidenScaled(v));
      } else {
        return Map([](I16x8 sample) { return sample << 7; }, Widen(v));
      }
    };
    const auto half = [](const Triple<I16x8>& scaled) {
      return std::array{Component<M.y, F.lumaBias, F.lumaShift>(scaled)};
    };
    return MapPartsAndPack<uint8_t>(half, Map(lanes, pixels))[0];
  }

  static Pair<I16x8> Chroma(const Triple<I16x8>& sums) {
    const Triple<I16x8> lanes = Map([](I16x8 v) { return v << 5; }, sums);
    return {Component<M.cb, F.chromaBias, F.chromaShift>(lanes),
            Component<M.cr, F.chromaBias, F.chromaShift>(lanes)};
  }
};

// 16 pixels of rows 2k and 2k + 1 to the luma of each row and the chroma of their 8 blocks, Cb in
// the lower half of the last vector and Cr in the upper.
template <class Form>
struct Encode420 {
  Triple<U8x16> operator()(const Pair<Triple<U8x16>>& rows) const {
    const Triple<I16x8> sums = Map([](I16x8 top, I16x8 bottom) { return top + bottom; },
                                   PairSums(rows[0]), PairSums(rows[1]));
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
