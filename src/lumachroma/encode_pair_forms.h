// The arithmetic from R, G, B to luma and the chroma of pixel pairs, for 4:2:2. A form takes 16
// pixels and gives their 16 luma samples and the 8 chroma samples of their pairs.
//
// The chroma of a pair is that of the mean of its two pixels. Forms differ in how they round: the
// exact ones add a half or an eighth of a unit, the others floor each product by itself.
#pragma once

#include "lumachroma/encode_arithmetic.h"

namespace ovk::lumachroma {

// (128 + 1/2) and (128 + 1/8) units, in the Q17 of a chroma sum.
constexpr int32_t PairChromaHalf = (2 * ChromaOffset + 1) << 16;
constexpr int32_t PairChromaEighth = (8 * ChromaOffset + 1) << 14;
constexpr int32_t LumaHalfQ16 = LumaOffset * OneQ16 + HalfQ16;

// Exact luma and chroma. The biases are those of the first and second luma of a pair, and of Cb
// and Cr.
template <ForwardMatrix M, int32_t EvenLuma, int32_t OddLuma, int32_t CbBias, int32_t CrBias>
struct EncodePairsQ16 {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    return {ExactLuma<M.y, EvenLuma, OddLuma>(rgb), ExactPairChroma<M.cb, CbBias>(rgb),
            ExactPairChroma<M.cr, CrBias>(rgb)};
  }
};

// Luma from products floored to 1/256 and truncated; chroma exact.
template <ForwardMatrix M>
struct EncodePairsTruncatedLuma {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    return {ScaledLuma<M.y, Products::FlooredMagnitudes, LumaOffset * 256, 8>(rgb),
            ExactPairChroma<M.cb, PairChromaHalf>(rgb), ExactPairChroma<M.cr, PairChromaHalf>(rgb)};
  }
};

// Luma from Q15 products floored to 1/128, chroma from pair sums times 2^Scale with products
// floored by themselves; both with the biases given, in their own units.
template <Weights Luma, int LumaBias, ForwardMatrix M, Products P, int Scale, int ChromaBias,
          int Shift>
struct EncodePairsScaled {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    return {ScaledLuma<Luma, Products::FlooredMagnitudes, LumaBias, 7>(rgb),
            ScaledPairChroma<M.cb, P, Scale, ChromaBias, Shift>(rgb),
            ScaledPairChroma<M.cr, P, Scale, ChromaBias, Shift>(rgb)};
  }
};

// The biases of the scaled forms: offset and rounding of luma in 1/128, of chroma in 1/2^Shift.
constexpr int LumaHalfQ7 = LumaOffset * 128 + 64;
constexpr int ChromaEighthQ6 = ChromaOffset * 64 + 8;
constexpr int ChromaHalfQ6 = ChromaOffset * 64 + 32;
constexpr int ChromaHalfQ7 = ChromaOffset * 128 + 64;

}  // namespace ovk::lumachroma
