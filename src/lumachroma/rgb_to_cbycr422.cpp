// RGB and BGR to CbYCr 4:2:2: from the mean of each pair, or filtered across three pixels.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/transfer_curve.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

constexpr ForwardMatrix Bt601 = CoefSet601::ForwardQ16;
constexpr ForwardMatrix Hdtv = CoefSet709Hdtv::ForwardQ16;
constexpr ForwardMatrix HdtvQ15 = CoefSet709Hdtv::ForwardQ15;

// The Cr of the pairs that the scalar code converts is rounded by two units of 2^-17 less than
// their Cb. Callers see one unit more often in Cr; that stays.
constexpr int32_t CrPairBias = PairChromaHalf - 2;

// Luma in 1/128, chroma from 64-fold pair sums in 1/128 or (709HDTV) 1/64, all rounded.
constexpr Finishes Mean{OffsetPlus(LumaOffset, 7, 2), 7, 6, OffsetPlus(ChromaOffset, 7, 2), 7};
constexpr Finishes HdtvMean{OffsetPlus(0, 7, 2), 7, 6, OffsetPlus(ChromaOffset, 6, 2), 6};

using MeanGroups = Encode422<EncodeScaled<CoefSet601::ForwardQ15Q16, Products::Floored, Mean>>;
using MeanPairs = Encode422<
    EncodeExact<Bt601, ExactBiases{LumaHalfQ16, LumaHalfQ16, PairChromaHalf, CrPairBias}, 17>>;

template <Products P>
using HdtvGroups = Limited<Encode422<EncodeScaled<HdtvQ15, P, HdtvMean>>>;
using HdtvPairs = Limited<
    Encode422<EncodeExact<Hdtv, ExactBiases{HalfQ16, HalfQ16, PairChromaHalf, CrPairBias}, 17>>>;

constexpr auto BgrToCbYCr422AC4C2Image =
    EachRow<EncodeRow422<Bgr4, CbYCr422, MeanGroups, GroupsOf<8>, MeanPairs>>;
constexpr auto BgrToCbYCr422HdtvAC4C2Image =
    EachRow<EncodeRow422<Bgr4, CbYCr422, HdtvGroups<Products::Floored>, GroupsOf<8>, HdtvPairs>>;
constexpr auto BgrToCbYCr422HdtvC3C2Image =
    EachRow<EncodeRow422<Bgr3, CbYCr422, HdtvGroups<Products::FlooredMagnitudes>,
                         GroupsOfThen<32, 8>, HdtvPairs>>;

// Chroma at each even column 2k from the pixels 2k - 1, 2k and 2k + 1 with the weights 1/4, 1/2
// and 1/4, each folded into Q15 coefficients of its own. Exact in 32-bit lanes. The quarter of
// pixel 2k + 1 is carried into the next pair, and the first pair of a row has none from the left.
struct Filtered {
  static constexpr int32_t Bias = OffsetPlus(ChromaOffset, 15, 2) - 1;

  // The quarters of the last odd pixel so far, in the last lane, for Cb and for Cr.
  using Carry = Pair<I32x4>;

  // Lanes alternate between the weight of a pair's even pixel and that of its odd one.
  static I16x8 Alternating(int32_t even, int32_t odd) {
    return ZipLow(I16x8{static_cast<int16_t>(even)}, I16x8{static_cast<int16_t>(odd)});
  }

  // For 8 pixels: each pair's dot product, with the weights of its even and of its odd pixel.
  template <Weights Even, Weights Odd>
  static I32x4 PairDot(const Triple<I16x8>& rgb) {
    return MulAddPairs(rgb[0], Alternating(Even.r, Odd.r)) +
           MulAddPairs(rgb[1], Alternating(Even.g, Odd.g)) +
           MulAddPairs(rgb[2], Alternating(Even.b, Odd.b));
  }

  template <Weights Half, Weights Quarter>
  static U8x16 Chroma(const Pair<Triple<I16x8>>& halves, I32x4& carry) {
    constexpr Weights None{0, 0, 0};
    const I32x4 lowQuarter = PairDot<None, Quarter>(halves[0]);
    const I32x4 highQuarter = PairDot<None, Quarter>(halves[1]);
    const I32x4 low =
        (PairDot<Half, Quarter>(halves[0]) + Slide<3>(carry, lowQuarter) + Bias) >> 15;
    const I32x4 high =
        (PairDot<Half, Quarter>(halves[1]) + Slide<3>(lowQuarter, highQuarter) + Bias) >> 15;
    carry = highQuarter;
    return Narrow(PackSaturated<int16_t>(Pair<I32x4>{low, high}));
  }

  static Triple<U8x16> Convert(const Triple<U8x16>& rgb, Carry& carry) {
    const Pair<Triple<I16x8>> halves = Halves(rgb);
    return {ExactLuma<Doubled(CoefSet601::LumaQ15), LumaHalfQ16>(rgb),
            Chroma<CoefSet601::CbHalfQ15, CoefSet601::CbQuarterQ15>(halves, carry[0]),
            Chroma<CoefSet601::CrHalfQ15, CoefSet601::CrQuarterQ15>(halves, carry[1])};
  }
};

// The odd last pixel is not filtered.
using Unfiltered = Encode422<
    EncodeExact<Bt601, ExactBiases{LumaHalfQ16, LumaHalfQ16, PairChromaHalf, PairChromaHalf}, 17>>;

template <class From>
void FilteredRow(SrcRow<From> src, DstRow<CbYCr422> dst, int width) {
  Filtered::Carry carry{I32x4(0), I32x4(0)};
  const auto step = [&carry](SrcRow<From> in, DstRow<CbYCr422> out) {
    out.Store(Filtered::Convert(in.Load(), carry));
  };
  ForEachBlock<16>({0, width & ~1}, step, src, dst);
  if (width % 2 != 0) MapColumns(Unfiltered{}, src, dst, {width & ~1, width});
}

using GammaRgb3 = LookedUpRgb3<GammaFwdTable8>;

constexpr auto RgbToCbYCr422C3C2Image = EachRow<FilteredRow<Rgb3>>;
constexpr auto RgbToCbYCr422GammaC3C2Image = EachRow<FilteredRow<GammaRgb3>>;

}  // namespace

Status OVK_CALL ovkiBGRToCbYCr422_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize) {
  return ConvertImage<BgrToCbYCr422AC4C2Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                    int dstStep, ImageSize roiSize) {
  return ConvertImage<BgrToCbYCr422HdtvAC4C2Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                   int dstStep, ImageSize roiSize) {
  return ConvertImage<BgrToCbYCr422HdtvC3C2Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToCbYCr422_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                           int dstStep, ImageSize roiSize) {
  return ConvertImage<RgbToCbYCr422C3C2Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* src, int srcStep, uint8_t* dst,
                                                int dstStep, ImageSize roiSize) {
  return ConvertImage<RgbToCbYCr422GammaC3C2Image>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
