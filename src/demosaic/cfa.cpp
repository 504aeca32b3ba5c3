// Bayer mosaic to RGB by interpolation.

#include "demosaic/cfa_border.h"
#include "demosaic/cfa_interior.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace cfa;

constexpr int InteriorMargin = 2;

template <class T>
Status CfaToRgb(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                BayerGrid grid) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (size.width < 2 || size.height < 2) return StatusBadSize;
  if (grid < BayerGridBGGR || grid > BayerGridGRBG) return StatusBadArgument;
  if (roi.x < 0 || roi.y < 0) return StatusBadSize;

  // Only the right and bottom edges clip; the origin stays.
  const int width = static_cast<int>(std::min<int64_t>(roi.width, int64_t{size.width} - roi.x));
  const int height = static_cast<int>(std::min<int64_t>(roi.height, int64_t{size.height} - roi.y));
  if (width < 1 || height < 1) return StatusOk;

  const Source<T> image(reinterpret_cast<const uint8_t*>(src), srcStep);
  const Destination<T> out(reinterpret_cast<uint8_t*>(dst), dstStep);
  BorderPass<T>(image, size, grid).Run({roi.x, roi.y, width, height}, out);

  const ptrdiff_t x0 = std::max(roi.x, InteriorMargin), y0 = std::max(roi.y, InteriorMargin);
  const ptrdiff_t x1 = std::min<ptrdiff_t>(roi.x + width, size.width - InteriorMargin);
  const ptrdiff_t y1 = std::min<ptrdiff_t>(roi.y + height, size.height - InteriorMargin);
  if (x1 > x0 && y1 > y0) {
    const uint8_t* at = ahd::RowAt(image.origin, image.step, y0) + x0 * ptrdiff_t{sizeof(T)};
    uint8_t* to =
        ahd::RowAt(out.origin, out.step, y0 - roi.y) + 3 * (x0 - roi.x) * ptrdiff_t{sizeof(T)};
    Interior<T>({at, image.step}, {x0, y0, x1 - x0, y1 - y0}, grid, {to, out.step});
  }
  return StatusOk;
}

}  // namespace

Status OVK_CALL ovkiCFAToRGB_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize,
                                      int srcStep, uint8_t* dst, int dstStep, BayerGrid grid,
                                      int /*reservedMode*/) {
  return CfaToRgb(src, srcRoi, srcSize, srcStep, dst, dstStep, grid);
}

Status OVK_CALL ovkiCFAToRGB_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize,
                                       int srcStep, uint16_t* dst, int dstStep, BayerGrid grid,
                                       int /*reservedMode*/) {
  return CfaToRgb(src, srcRoi, srcSize, srcStep, dst, dstStep, grid);
}

}  // namespace ovk
