// Bayer mosaic to RGB by interpolation.

#include "demosaic/cfa_border.h"
#include "demosaic/cfa_interior.h"
#include "demosaic/region.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace cfa;

// A region of the image, narrowed to the integers that the passes count in.
constexpr Region Narrow(ahd::Span s) {
  const auto narrow = [](int64_t v) { return static_cast<ptrdiff_t>(v); };
  return {narrow(s.x), narrow(s.y), narrow(s.width), narrow(s.height)};
}

// The part of the region that the interior kernel makes: 2 samples or more from every edge, as far
// as its gradients reach. The border pass makes the rest.
constexpr int CfaInteriorMargin = 2;

constexpr ahd::Span CfaInteriorRect(ahd::Span region, ImageSize size) {
  return ahd::InsideMargin(region, size, CfaInteriorMargin);
}

constexpr auto CfaInterior8u = Interior<uint8_t>;
constexpr auto CfaInterior16u = Interior<uint16_t>;

// Runs the interior kernel of the sample size over CfaInteriorRect of the clipped region, if it is
// not empty, from its top left source sample and output pixel.
template <class T>
void FillInterior(Source<T> image, ImageSize size, ahd::Span clipped, BayerGrid grid,
                  Destination<T> out) {
  constexpr auto Kernel = ahd::BySample<T, CfaInterior8u, CfaInterior16u>();
  const ahd::Span inside = CfaInteriorRect(clipped, size);
  if (inside.IsEmpty()) return;
  const Region region = Narrow(clipped), rect = Narrow(inside);
  const uint8_t* at = ahd::RowAt(image.origin, image.step, rect.y) + rect.x * ptrdiff_t{sizeof(T)};
  uint8_t* to = ahd::RowAt(out.origin, out.step, rect.y - region.y) +
                3 * (rect.x - region.x) * ptrdiff_t{sizeof(T)};
  Kernel({at, image.step}, rect, grid, {to, out.step});
}

template <class T>
Status CfaToRgb(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                BayerGrid grid) {
  constexpr auto Border = ahd::BySample<T, CfaBorder8u, CfaBorder16u>();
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
  FillInterior(image, size, clipped, grid, out);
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
