// Analogue YUV 4:2:2, packed and planar, to RGB.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/subsampled_rows.h"
#include "lumachroma/yuv_decode_forms.h"

namespace ovk {
namespace {

using namespace lumachroma;

using ScaledQ1 = YuvToRgbScaledQ1<CoefSetYuv::InverseF13>;

// A row of 38 pixels gives 32 to ScaledQ1 and the next 6 to YuvToRgbTruncated. This row also names
// a sixth form, YuvToRgbQ13, which the packed output below leaves at its default, so the two are
// not interchangeable.
constexpr auto Yuv422ToRgbP3Row =
    DecodeRow422<Planes422, RgbPlanes, ScaledQ1, GroupsOf<16>, YuvToRgbTruncated, YuvToRgbQ13>;
constexpr auto Yuv422ToRgbP3C3Row =
    DecodeRow422<Planes422, Rgb3, ScaledQ1, GroupsOf<16>, YuvToRgbTruncated>;
// The smaller groups of 4 leave little to the truncating form: of 38 pixels, 36 go through the
// body and one pair remains.
constexpr auto Yuv422ToRgbP3AC4Row =
    DecodeRow422<Planes422, Rgb4SetAlpha, YuvToRgbScaledQ4, GroupsOf<4>, YuvToRgbTruncated>;

// A row of one pixel takes its U for both colour differences, and truncates.
void Yuv422ToRgbC2C3Row(SrcRow<Yuv422> src, DstRow<Rgb3> dst, int width) {
  // Must come before the general path. One packed pixel is two bytes, a Y and a U; the V of the
  // pair belongs to the second pixel, so reading it would go past the end of the row.
  if (width == 1) return DecodeLastPixel<YuvToRgbTruncated>(src, dst, width);
  // Leftover pairs are rounded here, whereas the planar rows truncate theirs. In a row of 20
  // pixels, the last 4 may thus differ from the planar result for the same samples.
  DecodeRow422<Yuv422, Rgb3, ScaledQ1, GroupsOf<16>, YuvToRgbRounded>(src, dst, width);
}

// Gets the row kernel both by itself and wrapped in EachRow, so either route uses the same
// arithmetic. Only the entry points without step arguments use it, where the rows of a plane
// follow each other with no gap.
constexpr auto Yuv422ToRgbP3Whole = WholeImage422<Yuv422ToRgbP3Row, EachRow<Yuv422ToRgbP3Row>>;
constexpr auto Yuv422ToRgbP3C3Whole =
    WholeImage422<Yuv422ToRgbP3C3Row, EachRow<Yuv422ToRgbP3C3Row>>;

}  // namespace

Status OVK_CALL ovkiYUV422ToRGB_8u_C2C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize) {
  return ConvertRows<Yuv422ToRgbC2C3Row>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYUV422ToRGB_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                       uint8_t* const dst[3], int dstStep, ImageSize roiSize) {
  return ConvertRows<Yuv422ToRgbP3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

// The source steps come from the width and the 4:2:2 sampling: a width of 640 means luma rows of
// 640 bytes and chroma rows of 320. Planes with padded rows need the version that takes steps.
Status OVK_CALL ovkiYUV422ToRGB_8u_P3(const uint8_t* const src[3], uint8_t* const dst[3], int width,
                                      int height) {
  return ConvertImage<Yuv422ToRgbP3Whole, PlanesAfterSize>(
      {src, WholePlaneSteps<Sampling422>(width)}, {dst, int64_t{width}}, {width, height});
}

Status OVK_CALL ovkiYUV422ToRGB_8u_P3C3R(const uint8_t* const src[3], const int srcStep[3],
                                         uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertRows<Yuv422ToRgbP3C3Row, PlanesAfterSize>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYUV422ToRGB_8u_P3C3(const uint8_t* const src[3], uint8_t* dst, int width,
                                        int height) {
  return ConvertImage<Yuv422ToRgbP3C3Whole, PlanesAfterSize>(
      {src, WholePlaneSteps<Sampling422>(width)}, {dst, 3 * int64_t{width}}, {width, height});
}

// Overwrites the fourth byte of each destination pixel with ClearedAlpha, so a caller cannot keep
// its own alpha values there.
Status OVK_CALL ovkiYUV422ToRGB_8u_P3AC4R(const uint8_t* const src[3], const int srcStep[3],
                                          uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertRows<Yuv422ToRgbP3AC4Row, PlanesAfterSize>({src, srcStep},
                                                           {dst, dstStep, ClearedAlpha}, roiSize);
}

}  // namespace ovk
