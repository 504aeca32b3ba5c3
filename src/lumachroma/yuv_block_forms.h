// The arithmetic from R, G, B to YUV 4:2:0. A form takes 16 pixels of each of two rows and gives
// both rows' luma and the U and V of their 8 blocks, U in the lower half of the last vector and V
// in the upper. U and V always come from the sums of the block, never from the luma that is stored.
#pragma once

#include "lumachroma/yuv_pair_forms.h"

namespace ovk::lumachroma {

inline U8x16 JoinedUV(I16x8 u, I16x8 v) { return PackSaturated<uint8_t>(Pair<I16x8>{u, v}); }

// Exact: luma truncated, colour differences of the block's sums plus almost 2.
using YuvBlocksQ16 = Encode420<YuvExact<YuvLuma, 0, 2 * OneQ16 - 1, 2>>;

// Exact in Q14 and truncated throughout.
constexpr Weights YuvLumaQ14x4{4 * YuvLumaQ14.r, 4 * YuvLumaQ14.g, 4 * YuvLumaQ14.b};
using YuvBlocksQ14 = Encode420<YuvExact<YuvLumaQ14x4, 0, 0, 0, YuvUQ14, YuvVQ14>>;

// By rounded products; the colour differences take half the block's four 64-fold lumas.
struct YuvBlocksRoundedProducts {
  Triple<U8x16> operator()(const Pair<Triple<U8x16>>& rows) const {
    const auto& [top, bottom] = rows;
    const Pair<I16x8> upper = Map(LumaTimes64, Halves(top));
    const Pair<I16x8> lower = Map(LumaTimes64, Halves(bottom));
    const I16x8 half = As<I16x8>(As<U16x8>(AddPairs(upper) + AddPairs(lower)) >> 1);
    const Triple<I16x8> sums = BlockSums(top, bottom);
    const auto [u, v] = RoundedProductUV((sums[2] << 5) - half, (sums[0] << 5) - half);
    return {LumaOf<6>(upper), LumaOf<6>(lower), JoinedUV(u, v)};
  }
};

// By products of 4-fold samples floored to 1/2 of the luma, with nothing added: white gives
// a luma of 254.
struct YuvBlocksHalfStep {
  static I16x8 Twice(const Triple<I16x8>& rgb) {
    return TwiceLuma(Map([](I16x8 v) { return v << 2; }, rgb));
  }

  Triple<U8x16> operator()(const Pair<Triple<U8x16>>& rows) const {
    const auto& [top, bottom] = rows;
    const Pair<I16x8> upper = Map(Twice, Halves(top)), lower = Map(Twice, Halves(bottom));
    const I16x8 mean = (AddPairs(upper) + AddPairs(lower)) >> 2;
    const Triple<I16x8> sums = BlockSums(top, bottom);
    const auto [u, v] = FlooredProductUV((sums[2] >> 1) - mean, (sums[0] >> 1) - mean);
    return {LumaOf<1>(upper), LumaOf<1>(lower), JoinedUV(u, v)};
  }
};

}  // namespace ovk::lumachroma
