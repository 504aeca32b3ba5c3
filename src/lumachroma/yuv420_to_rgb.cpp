// Analogue YUV 4:2:0 to RGB and BGR.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"
#include "lumachroma/subsampled_rows.h"
#include "lumachroma/yuv_decode_forms.h"

namespace ovk {
namespace {

using namespace lumachroma;

// Works on two luma rows and the one U and one V row they share, so it is a kernel for
// ConvertImage, not for ConvertRows. By default Body decodes the whole width and Tail equals it; a
// separate Tail has an effect only together with a BodyWidth that leaves columns over.
template <class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto Kernel = MapRowPairs<Planes420, To, Decode420<Body>, BodyWidth, Decode420<Tail>>;

constexpr auto Yuv420ToRgbP3RowPair = Kernel<RgbPlanes, YuvToRgbTruncated>;
// One kernel serves aligned and unaligned destination rows, whose bytes agree.
constexpr auto Yuv420ToRgbP3C3RowPair = Kernel<Rgb3, YuvToRgbScaledQ1<CoefSetYuv::InverseF13>>;
// Takes SecondInverseF13 where the RGB kernel takes InverseF13, so BGR output is not simply RGB
// output with red and blue exchanged.
constexpr auto Yuv420ToBgrP3C3Image = Kernel<Bgr3, YuvToRgbScaledQ1<CoefSetYuv::SecondInverseF13>>;
// An odd number of blocks leaves the last to the exact form.
constexpr auto Yuv420ToRgbP3AC4RowPair =
    Kernel<Rgb4SetAlpha, YuvToRgbScaledQ4, GroupsOf<4>, YuvToRgbRounded>;

// Used by the BGR conversion alone. It spells out a minimum of one whole 2x2 block, and has the
// plane pointers checked after the size.
constexpr Checks WholeBlocksFrom2x2{
    .minSize = {2, 2}, .planes = When::AfterSize, .block = Sampling420};

}  // namespace

Status OVK_CALL ovkiYUV420ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                       uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertImage<Yuv420ToRgbP3RowPair, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

// Takes no steps because the planes are stored without padding: they are derived from the width,
// and the destination step is the width itself, at one byte per pixel.
Status OVK_CALL ovkiYUV420ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height) {
  return ConvertImage<Yuv420ToRgbP3RowPair, WholeBlocksOf420PlanesAfterSize>(
      {src, WholePlaneSteps<Sampling420>(width)}, {dst, int64_t{width}}, {width, height});
}

Status OVK_CALL ovkiYUV420ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<Yuv420ToRgbP3C3RowPair, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYUV420ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, int width,
                                        int height) {
  // The width is widened before it is multiplied, and this happens before ConvertImage can check
  // the size. In 32 bits a width of 1,000,000,000 would overflow at 3,000,000,000.
  return ConvertImage<Yuv420ToRgbP3C3RowPair, WholeBlocksOf420PlanesAfterSize>(
      {src, WholePlaneSteps<Sampling420>(width)}, {dst, 3 * int64_t{width}}, {width, height});
}

// There is no alpha parameter, yet the fourth byte is written: ClearedAlpha takes the place of the
// caller's value. For the split, a width of 10 is five blocks, so 8 columns go through
// YuvToRgbScaledQ4 and the last 2 through YuvToRgbRounded.
Status OVK_CALL ovkiYUV420ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<Yuv420ToRgbP3AC4RowPair, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep, ClearedAlpha}, roiSize);
}

Status OVK_CALL ovkiYUV420ToBGR_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<Yuv420ToBgrP3C3Image, WholeBlocksFrom2x2>({src, srcStep}, {dst, dstStep},
                                                                roiSize);
}

}  // namespace ovk
