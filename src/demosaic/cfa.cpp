// Bayer mosaic to RGB by interpolation.

#include "demosaic/cfa_border.h"
#include "demosaic/cfa_interior.h"
#include "demosaic/region.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace cfa;

constexpr int CfaInteriorMargin = 2;

// A region of the image, narrowed to the integers that the passes count in.
constexpr Region Narrow(ahd::Span s) {
  const auto narrow = [](int64_t v) { return static_cast<ptrdiff_t>(v); };
  return {narrow(s.x), narrow(s.y), narrow(s.width), narrow(s.height)};
}

constexpr auto CfaInterior8u = Interior<uint8_t>;
constexpr auto CfaInterior16u = Interior<uint16_t>;

template <class T>
Status CfaToRgb(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                BayerGrid grid) {
  constexpr auto Border = ahd::BySample<T, CfaBorder8u, CfaBorder16u>();
  constexpr auto Interior = ahd::BySample<T, CfaInterior8u, CfaInterior16u>();
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (size.width < 2 || size.height < 2) return StatusBadSize;
  if (grid < BayerGridBGGR || grid > BayerGridGRBG) return StatusBadArgument;
  if (roi.x < 0 || roi.y < 0) return StatusBadSize;

  // The origin lies in the image, so only the right and bottom edges clip.
  const ahd::Span clipped = ahd::ClipToImage(roi, size);
  if (clipped.IsEmpty()) return StatusOk;

  const Source<T> image(reinterpret_cast<const uint8_t*>(src), srcStep);
  const Destination<T> out(reinterpret_cast<uint8_t*>(dst), dstStep);
  Border(image, size, Narrow(clipped), grid, out);

  const ahd::Span inside = ahd::InsideMargin(clipped, size, CfaInteriorMargin);
  if (!inside.IsEmpty()) {
    const Region interior = Narrow(inside);
    const uint8_t* at =
        ahd::RowAt(image.origin, image.step, interior.y) + interior.x * ptrdiff_t{sizeof(T)};
    uint8_t* to = ahd::RowAt(out.origin, out.step, interior.y - roi.y) +
                  3 * (interior.x - roi.x) * ptrdiff_t{sizeof(T)};
    Interior({at, image.step}, interior, grid, {to, out.step});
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
