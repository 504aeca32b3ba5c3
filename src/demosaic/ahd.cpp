// Bayer mosaic to RGB by adaptive homogeneity-directed demosaicing.

#include "ahdborder/strips.h"
#include "ahdpipeline/pipeline.h"
#include "demosaic/ahd_partition.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using ahd::Span;

template <class T>
void AhdInterior(const T* src, int srcStep, uint8_t* dst, ImageRect rect, int dstStep,
                 uint8_t* buffer, int bufferStep) {
  // Reads samples without mirroring, so the rectangle must keep its margin from every edge. The
  // phase is fixed at Rggb because AhdInteriorRect starts the interior on a red site of a red row.
  const ahd::DirectFetch<T> fetch{reinterpret_cast<const uint8_t*>(src), srcStep};
  ahd::Demosaic<T, ahd::Rggb>(fetch, {rect.x, rect.y, rect.width, rect.height}, dst, dstStep,
                              buffer, bufferStep);
}

constexpr auto AhdInterior8u = AhdInterior<uint8_t>;
constexpr auto AhdInterior16u = AhdInterior<uint16_t>;

template <class T>
Status AhdDriver(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                 BayerGrid grid, T* buffer, int bufferStep) {
  constexpr auto Interior = ahd::BySample<T, AhdInterior8u, AhdInterior16u>();
  constexpr auto Strip = ahd::BySample<T, AhdStrip8u, AhdStrip16u>();
  const Span region = ahd::ClipToImage(roi, size);
  if (region.IsEmpty()) return StatusOk;
  // Tested only once there is work to do: an empty region succeeds even with a null buffer.
  if (buffer == nullptr) return StatusNullPointer;

  // Where a piece starts, a 16-bit destination counts its rows from the region's in steps rounded
  // down to even, which only an odd step tells apart; callers rely on it.
  const int64_t rowBytes = sizeof(T) == 1 ? dstStep : 2 * (dstStep / 2);
  // The destination's first pixel is that of the clipped region, not of the image. With 16-bit
  // samples and a step of 1001, a piece two rows down starts 2000 bytes in.
  const auto out = [&](const Span& s) {
    const int64_t offset = (s.y - region.y) * rowBytes + 3 * (s.x - region.x) * int64_t{sizeof(T)};
    return reinterpret_cast<uint8_t*>(dst) + static_cast<ptrdiff_t>(offset);
  };
  // For an RGGB image of 20 x 20 taken whole, the margin leaves 10 x 10 at (5, 5), a blue site;
  // moving to red gives 8 x 8 at (6, 6). The strips are then 20 x 6 above and below, and 6 x 8
  // left and right.
  const Span interior = ahd::AhdInteriorRect(region, size, grid);
  if (!interior.IsEmpty()) {
    Interior(src, srcStep, out(interior), interior.AsRect(), dstStep,
             reinterpret_cast<uint8_t*>(buffer), bufferStep);
  }
  // With an empty interior the strips alone cover the region, as in any image less than 12 samples
  // wide or high.
  for (const Span& strip : ahd::StripsAround(region, interior)) {
    if (strip.IsEmpty()) continue;
    // A strip may start on any colour, so it gets the phase of its own corner, and the image's
    // last column and row to mirror at.
    Strip(src, srcStep, strip.AsRect(), reinterpret_cast<T*>(out(strip)), dstStep, buffer,
          bufferStep, ahd::PhaseAt(grid, strip.x, strip.y), size.width - 1, size.height - 1);
  }
  return StatusOk;
}

constexpr auto AhdDriver8u = AhdDriver<uint8_t>;
constexpr auto AhdDriver16u = AhdDriver<uint16_t>;

// The checks of the entries, in order; then the driver of the sample size.
template <auto Driver, class T>
Status DemosaicAhd(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                   BayerGrid grid, T* buffer, int bufferStep) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (size.width < 5 || size.height < 5) return StatusBadSize;
  // The grid later indexes a table of four phases, so a value out of range must stop here.
  if (grid < BayerGridBGGR || grid > BayerGridGRBG) return StatusBadArgument;
  return Driver(src, roi, size, srcStep, dst, dstStep, grid, buffer, bufferStep);
}

}  // namespace

Status OVK_CALL ovkiDemosaicAHD_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize,
                                         int srcStep, uint8_t* dst, int dstStep, BayerGrid grid,
                                         uint8_t* buffer, int bufferStep) {
  return DemosaicAhd<AhdDriver8u>(src, srcRoi, srcSize, srcStep, dst, dstStep, grid, buffer,
                                  bufferStep);
}

Status OVK_CALL ovkiDemosaicAHD_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize,
                                          int srcStep, uint16_t* dst, int dstStep, BayerGrid grid,
                                          uint16_t* buffer, int bufferStep) {
  return DemosaicAhd<AhdDriver16u>(src, srcRoi, srcSize, srcStep, dst, dstStep, grid, buffer,
                                   bufferStep);
}

}  // namespace ovk
