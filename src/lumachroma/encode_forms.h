// The arithmetic from R, G, B to Y, Cb, Cr. A form takes 16 pixels, one vector per channel.
#pragma once

#include "lumachroma/encode_arithmetic.h"

namespace ovk::lumachroma {

// The reference: exact sums, rounded once.
template <ForwardMatrix M>
struct EncodeQ16 {
  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return ExactDot<W, Offset * OneQ16 + HalfQ16>(rgb);
  }

  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    return {Component<M.y, LumaOffset>(rgb), Component<M.cb, ChromaOffset>(rgb),
            Component<M.cr, ChromaOffset>(rgb)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return PerPixelTriple(Pixel, pixels);
  }
};

// Each product of a 128-fold sample is rounded to 1/64 by itself, that of a negative weight from
// its magnitude, and the sum is all but truncated, so about half of all colours come out one below
// the reference.
template <ForwardMatrix M>
struct EncodeRoundedQ14 {
  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return ScaledSum<W, Products::RoundedMagnitudes, 7, Offset * 64 + 2, 6>(rgb);
  }

  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    return {Component<M.y, LumaOffset>(rgb), Component<M.cb, ChromaOffset>(rgb),
            Component<M.cr, ChromaOffset>(rgb)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return PerPixelTriple(Pixel, pixels);
  }
};

// Each product is floored, to 1/256 for luma and 1/128 for chroma, and the sum is rounded. Fewer
// than 1 % of all colours come out one below the reference.
template <ForwardMatrix M>
struct EncodeQ8Q7 {
  template <Weights W>
  static I16x8 Chroma(const Triple<I16x8>& rgb) {
    return ScaledSum<W, Products::Floored, 7, ChromaOffset * 128 + 64, 7>(rgb);
  }

  static Triple<I16x8> Pixel(const Triple<I16x8>& rgb) {
    constexpr int LumaBias = LumaOffset * 256 + 128;
    return {ScaledLumaSum<M.y, Products::FlooredMagnitudes, 8, LumaBias, 8>(rgb), Chroma<M.cb>(rgb),
            Chroma<M.cr>(rgb)};
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    return PerPixelTriple(Pixel, pixels);
  }
};

}  // namespace ovk::lumachroma
