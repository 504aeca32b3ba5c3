// Bayer mosaic to RGB by interpolation.

#include "demosaic/cfa_border.h"
#include "demosaic/cfa_interior.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace cfa;

constexpr int CfaInteriorMargin = 2;

// The part of the clipped region that lies at least the margin inside the image; it may be empty.
constexpr Region CfaInteriorRect(Region clipped, ImageSize size) {
  const ptrdiff_t x0 = std::max<ptrdiff_t>(clipped.x, CfaInteriorMargin);
  const ptrdiff_t y0 = std::max<ptrdiff_t>(clipped.y, CfaInteriorMargin);
  const ptrdiff_t x1 =
      std::min<ptrdiff_t>(clipped.x + clipped.width, size.width - CfaInteriorMargin);
  const ptrdiff_t y1 =
      std::min<ptrdiff_t>(clipped.y + clipped.height, size.height - CfaInteriorMargin);
  return {x0, y0, x1 - x0, y1 - y0};
}

template <class T>
void CfaBorder(Source<T> src, ImageSize size, Region clipped, BayerGrid grid, Destination<T> dst) {
  BorderPass<T>(src, size, grid).Run(clipped, dst);
}

constexpr auto CfaBorder8u = CfaBorder<uint8_t>;
constexpr auto CfaBorder16u = CfaBorder<uint16_t>;
constexpr auto CfaInterior8u = Interior<uint8_t>;
constexpr auto CfaInterior16u = Interior<uint16_t>;

template <class T>
struct Passes;
template <>
struct Passes<uint8_t> {
  static constexpr auto Border = CfaBorder8u;
  static constexpr auto Interior = CfaInterior8u;
};
template <>
struct Passes<uint16_t> {
  static constexpr auto Border = CfaBorder16u;
  static constexpr auto Interior = CfaInterior16u;
};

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
  const Region clipped{roi.x, roi.y, width, height};
  Passes<T>::Border(image, size, clipped, grid, out);

  const Region interior = CfaInteriorRect(clipped, size);
  if (interior.width > 0 && interior.height > 0) {
    const uint8_t* at =
        ahd::RowAt(image.origin, image.step, interior.y) + interior.x * ptrdiff_t{sizeof(T)};
    uint8_t* to = ahd::RowAt(out.origin, out.step, interior.y - roi.y) +
                  3 * (interior.x - roi.x) * ptrdiff_t{sizeof(T)};
    Passes<T>::Interior({at, image.step}, interior, grid, {to, out.step});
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
