// The arithmetic from R, G, B to Y, Cb, Cr. A form takes 16 pixels, one vector per channel.
#pragma once

#include "lumachroma/encode_arithmetic.h"

namespace ovk::lumachroma {

// A form whose three samples are Rounding::Component<weights, offset> of each pixel.
template <ForwardMatrix M, class Rounding>
struct EncodeEach {
  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    return {Rounding::template Component<M.y, LumaOffset>(rgb),
            Rounding::template Component<M.cb, ChromaOffset>(rgb),
            Rounding::template Component<M.cr, ChromaOffset>(rgb)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return PerPixelTriple(Pixel, pixels);
  }
};

// The reference: exact sums, rounded once.
struct RoundedOnce {
  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return ExactDot<W, OffsetPlus(Offset, 16, 2)>(rgb);
  }
};

template <ForwardMatrix M>
using EncodeQ16 = EncodeEach<M, RoundedOnce>;

// Each product of a 128-fold sample is rounded to 1/64 by itself, that of a negative weight from
// its magnitude, and the sum is all but truncated, so about half of all colours come out one below
// the reference.
struct RoundedProductsQ14 {
  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return ScaledSum<W, Products::RoundedMagnitudes, 7, OffsetPlus(Offset, 6, 32), 6>(rgb);
  }
};

template <ForwardMatrix M>
using EncodeRoundedQ14 = EncodeEach<M, RoundedProductsQ14>;

// Each product is floored, to 1/256 for luma and 1/128 for chroma, and the sum is rounded. Fewer
// than 1 % of all colours come out one below the reference.
template <ForwardMatrix M>
struct EncodeQ8Q7 {
  template <Weights W>
  static I16x8 Chroma(const Triple<I16x8>& rgb) {
    return ScaledSum<W, Products::Floored, 7, OffsetPlus(ChromaOffset, 7, 2), 7>(rgb);
  }

  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    constexpr int LumaBias = OffsetPlus(LumaOffset, 8, 2);
    return {ScaledLumaSum<M.y, Products::FlooredMagnitudes, 8, LumaBias, 8>(rgb), Chroma<M.cb>(rgb),
            Chroma<M.cr>(rgb)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return PerPixelTriple(Pixel, pixels);
  }
};

}  // namespace ovk::lumachroma
