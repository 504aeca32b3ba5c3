// BGR to and from YCbCr 4:1:1 in three planes.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"

namespace ovk {
namespace {

using namespace lumachroma;

using Planes = LayoutP3<Sampling411>;

// The floored form of luma rounds, that of chroma has a bias of 1/8; the rounded form truncates.
constexpr Finishes TruncatedQ6{OffsetPlus(LumaOffset, 6), 6, 5, OffsetPlus(ChromaOffset, 6), 6};

using Floored = EncodeScaled<CoefSet601::ForwardQ15Q16, Products::FlooredMagnitudes, FlooredQ7>;
using Rounded = EncodeScaled<CoefSet601::ForwardQ14, Products::RoundedMagnitudes, TruncatedQ6>;
using EncodeReference = EncodeBlocksQ16<CoefSet601::ForwardQ16>;

using SignedF13 =
    DecodeScaled<CoefSet601::SecondInverseF13, 13, Finish::Round, GreenTerms::NegativeAndAdded>;
using DecodeReference = DecodeQ16<CoefSet601::ThirdInverseQ16>;

// Whole blocks: the columns up to BodyWidth(width) in the body form, the others in the reference.
// A partial block at the end gets its luma if LumaOfRest, and no chroma.
template <class Pixels, class Body, Split BodyWidth, bool LumaOfRest>
void EncodeRows(const SrcImage<Pixels>& src, const DstImage<Planes>& dst, ImageSize size) {
  const int blocks = size.width & ~3, split = BodyWidth(size.width);
  for (int y = 0; y < size.height; ++y) {
    const SrcRow<Pixels> in = src[y];
    const DstRow<RowOf411Planes> out{dst[y].planes};
    MapColumns(Encode411<Body>{}, in, out, {0, split});
    MapColumns(Encode411<EncodeReference>{}, in, out, {split, blocks});
    if constexpr (LumaOfRest) {
      const DstRow<C1<uint8_t>> luma{{out.planes[0]}};
      MapColumns(EncodeLuma<EncodeReference>{}, in, luma, {blocks, size.width});
    }
  }
}

// Whole blocks in the body form. The pixels of a partial block at the end take the chroma of the
// last whole one: in the body form if they are 3, otherwise in the reference.
template <class Pixels>
void DecodeRows(const SrcImage<Planes>& src, const DstImage<Pixels>& dst, ImageSize size) {
  const int blocks = size.width & ~3, rest = size.width - blocks;
  for (int y = 0; y < size.height; ++y) {
    const SrcRow<RowOf411Planes> in{src[y].planes};
    const DstRow<Pixels> out = dst[y];
    MapColumns(Decode411<SignedF13>{}, in, out, {0, blocks});
    if (rest == 0) continue;

    const int lastSample = blocks / 4 - 1;
    const SrcRow<RowOf411Planes> last{
        {in.planes[0] + blocks, in.planes[1] + lastSample, in.planes[2] + lastSample}};
    if (rest == 3) {
      MapColumns(Decode411<SignedF13>{}, last, out.From(blocks), {0, rest});
    } else {
      MapColumns(Decode411<DecodeReference>{}, last, out.From(blocks), {0, rest});
    }
  }
}

constexpr Checks WholeBlocks{.minSize = {4, 1}, .block = Sampling411};
constexpr Checks AnyWidth{.minSize = {4, 1}};

}  // namespace

Status OVK_CALL ovkiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  constexpr auto Kernel = EncodeRows<Bgr3, Rounded, GroupsOf<16>, false>;
  return ConvertImage<Kernel, WholeBlocks>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  constexpr auto Kernel = EncodeRows<Bgr4, Floored, GroupsOf<32>, true>;
  const Status status = ConvertImage<Kernel, AnyWidth>({src, srcStep}, {dst, dstStep}, roiSize);
  // The luma of a partial block is written, but the caller still hears of the missing chroma.
  return status == StatusOk && roiSize.width % 4 != 0 ? StatusOddSize : status;
}

Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<DecodeRows<Bgr3>, AnyWidth>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha) {
  return ConvertImage<DecodeRows<Bgr4SetAlpha>, AnyWidth>({src, srcStep}, {dst, dstStep, alpha},
                                                          roiSize);
}

}  // namespace ovk
