// RGB and BGR to analogue YUV 4:2:0, two rows at a time.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"
#include "lumachroma/subsampled_rows.h"
#include "lumachroma/yuv_block_forms.h"

namespace ovk {
namespace {

using namespace lumachroma;

// One row-pair kernel serves aligned and unaligned rows, whose bytes agree.
constexpr auto RgbToYuv420C3RowPair =
    MapRowPair<Rgb3, Planes420, YuvBlocksRoundedProducts, GroupsOf<8>, YuvBlocksQ14>;
[[maybe_unused]] constexpr auto RgbToYuv420C3RowPairAligned = RgbToYuv420C3RowPair;
// No split is given, so YuvBlocksQ16 is both body and tail and a block gets the same bytes in any
// column. The packed kernel above changes from rounded products to YuvBlocksQ14 at its split, so
// equal colours need not give equal bytes on both sides of it.
constexpr auto RgbToYuv420P3RowPair = MapRowPair<RgbPlanes, Planes420, YuvBlocksQ16>;
// MapRowPairs has already applied EachRowPair, so this is an image kernel that ConvertImage takes
// as it stands, while the two kernels above convert one pair of rows and have to be wrapped first.
constexpr auto BgrToYuv420AC4P3Image =
    MapRowPairs<Bgr4, Planes420, YuvBlocksHalfStep, GroupsOf<16>, YuvBlocksQ16>;

}  // namespace

Status OVK_CALL ovkiRGBToYUV420_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<EachRowPair<RgbToYuv420C3RowPair>, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV420_8u_C3P3(const uint8_t* src, uint8_t* const dst[3], int width,
                                        int height) {
  const ImageSize size{width, height};
  // Without step arguments the rows are taken to follow each other without gaps. The product is
  // formed in 64 bits because 3 * width leaves the range of a 32-bit int above 715827882. For a
  // width of 640 the destination steps are 640, 320 and 320.
  return ConvertImage<EachRowPair<RgbToYuv420C3RowPair>, WholeBlocksOf420PlanesAfterSize>(
      {src, 3 * int64_t{size.width}}, {dst, WholePlaneSteps<Sampling420>(size.width)}, size);
}

Status OVK_CALL ovkiRGBToYUV420_8u_P3R(const uint8_t* const src[3], int srcStep,
                                       uint8_t* const dst[3], const int dstStep[3],
                                       ImageSize roiSize) {
  return ConvertImage<EachRowPair<RgbToYuv420P3RowPair>, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToYUV420_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height) {
  const ImageSize size{width, height};
  // A source plane holds one byte per pixel, so its step is the width itself.
  return ConvertImage<EachRowPair<RgbToYuv420P3RowPair>, WholeBlocksOf420PlanesAfterSize>(
      {src, int64_t{size.width}}, {dst, WholePlaneSteps<Sampling420>(size.width)}, size);
}

Status OVK_CALL ovkiBGRToYUV420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                          const int dstStep[3], ImageSize roiSize) {
  return ConvertImage<BgrToYuv420AC4P3Image, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
