// BGR to and from YCbCr 4:1:1 in three planes.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/encode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"
#include "lumachroma/subsampled_rows.h"

namespace ovk {
namespace {

using namespace lumachroma;

// The floored form of luma rounds, that of chroma has a bias of 1/8; the rounded form truncates.
constexpr Finishes TruncatedQ6{OffsetPlus(LumaOffset, 6), 6, 5, OffsetPlus(ChromaOffset, 6), 6};

using Floored = EncodeScaled<CoefSet601::ForwardQ15Q16, Products::FlooredMagnitudes, FlooredQ7>;
using Rounded = EncodeScaled<CoefSet601::ForwardQ14, Products::RoundedMagnitudes, TruncatedQ6>;
using EncodeReference = EncodeBlocksQ16<CoefSet601::ForwardQ16>;

using SecondSignedF13 =
    DecodeScaled<CoefSet601::SecondInverseF13, 13, Finish::Round, GreenTerms::NegativeAndAdded>;
using DecodeReference = DecodeQ16<CoefSet601::ThirdInverseQ16>;

// Whole blocks, and the luma alone of a partial block at the end.
template <class Pixels, class Body, Split BodyWidth>
constexpr auto EncodeRow =
    EncodeRowOfBlocks<4, Pixels, RowOf411Planes, Encode411<Body>, BodyWidth,
                      Encode411<EncodeReference>, EncodeLuma<EncodeReference>, C1<uint8_t>>;

// Whole blocks in the body form. The pixels of a partial block at the end take the chroma of the
// last whole one: in the body form if they are 3, otherwise in the reference.
template <class Pixels>
void DecodeRow(SrcRow<RowOf411Planes> src, DstRow<Pixels> dst, int width) {
  const int blocks = width & ~3, rest = width - blocks;
  MapColumns(Decode411<SecondSignedF13>{}, src, dst, {0, blocks});
  if (rest == 0) return;

  const int lastSample = blocks / 4 - 1;
  const SrcRow<RowOf411Planes> last{
      {src.planes[0] + blocks, src.planes[1] + lastSample, src.planes[2] + lastSample}};
  if (rest == 3) {
    MapColumns(Decode411<SecondSignedF13>{}, last, dst.From(blocks), {0, rest});
  } else {
    MapColumns(Decode411<DecodeReference>{}, last, dst.From(blocks), {0, rest});
  }
}

constexpr auto BgrToYCbCr411C3P3Image = EachRow<EncodeRow<Bgr3, Rounded, GroupsOf<16>>>;
constexpr auto BgrToYCbCr411AC4P3Image = EachRow<EncodeRow<Bgr4, Floored, GroupsOf<32>>>;
constexpr auto YCbCr411ToBgrP3C3Image = EachRow<DecodeRow<Bgr3>>;
constexpr auto YCbCr411ToBgrP3C4Image = EachRow<DecodeRow<Bgr4SetAlpha>>;

constexpr Checks WholeBlocks{.minSize = {4, 1}, .block = Sampling411};
constexpr Checks AnyWidth{.minSize = {4, 1}};

}  // namespace

Status OVK_CALL ovkiBGRToYCbCr411_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                           const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<BgrToYCbCr411C3P3Image, WholeBlocks>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToYCbCr411_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                            const int dstStep[3], ImageSize roiSize) {
  const Status status =
      ConvertImage<BgrToYCbCr411AC4P3Image, AnyWidth>({src, srcStep}, {dst, dstStep}, roiSize);
  // The luma of a partial block is written, but the caller still hears of the missing chroma.
  return status == StatusOk && roiSize.width % 4 != 0 ? StatusOddSize : status;
}

Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<YCbCr411ToBgrP3C3Image, AnyWidth>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                           uint8_t* dst, int dstStep, ImageSize roiSize,
                                           uint8_t alpha) {
  return ConvertImage<YCbCr411ToBgrP3C4Image, AnyWidth>({src, srcStep}, {dst, dstStep, alpha},
                                                        roiSize);
}

}  // namespace ovk
