// The arithmetic from R, G, B to Y, Cb, Cr. A form takes 16 pixels, one vector per channel.
#pragma once

#include "lumachroma/coefficients.h"
#include "lumachroma/dot_q16.h"

namespace ovk::lumachroma {

// The reference: exact sums, rounded once.
template <ForwardMatrix M>
struct EncodeQ16 {
  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return DotQ16<W.r, W.g, W.b, Offset * OneQ16 + HalfQ16>(rgb[0], rgb[1], rgb[2]);
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& rgb) {
      return Triple<I16x8>{Component<M.y, LumaOffset>(rgb), Component<M.cb, ChromaOffset>(rgb),
                           Component<M.cr, ChromaOffset>(rgb)};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// Each product is rounded to 1/64 by itself and the sum is all but truncated, so about half of all
// colours come out one below the reference.
template <ForwardMatrix M>
struct EncodeRoundedQ14 {
  // The magnitude is rounded, not the signed product.
  template <int32_t Weight>
  static I16x8 Term(I16x8 times128) {
    return Weight < 0 ? -MulHighRounded(times128, -Weight) : MulHighRounded(times128, Weight);
  }

  template <Weights W, int Offset>
  static I16x8 Component(const Triple<I16x8>& rgb) {
    return (Term<W.r>(rgb[0]) + Term<W.g>(rgb[1]) + Term<W.b>(rgb[2]) + (Offset * 64 + 2)) >> 6;
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& samples) {
      const Triple<I16x8> rgb = Map([](I16x8 v) { return v << 7; }, samples);
      return Triple<I16x8>{Component<M.y, LumaOffset>(rgb), Component<M.cb, ChromaOffset>(rgb),
                           Component<M.cr, ChromaOffset>(rgb)};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// Each product is floored, to 1/256 for luma and 1/128 for chroma, and the sum is rounded. Fewer
// than 1 % of all colours come out one below the reference.
template <ForwardMatrix M>
struct EncodeQ8Q7 {
  template <Weights W>
  static I16x8 Luma(const Triple<U16x8>& times256) {
    const auto [r, g, b] = times256;
    const U16x8 sum = MulHigh(r, W.r) + MulHigh(g, W.g) + MulHigh(b, W.b);
    return As<I16x8>((sum + (LumaOffset * 256 + 128)) >> 8);
  }

  template <Weights W>
  static I16x8 Chroma(const Triple<U16x8>& times256) {
    const auto [r, g, b] = Map([](U16x8 v) { return As<I16x8>(v >> 1); }, times256);
    return (MulHigh(r, W.r) + MulHigh(g, W.g) + MulHigh(b, W.b) + (ChromaOffset * 128 + 64)) >> 7;
  }

  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<U16x8>& rgb) {
      return Triple<I16x8>{Luma<M.y>(rgb), Chroma<M.cb>(rgb), Chroma<M.cr>(rgb)};
    };
    return MapPartsAndPack<uint8_t>(half, Map(WidenScaled, pixels));
  }
};

}  // namespace ovk::lumachroma
