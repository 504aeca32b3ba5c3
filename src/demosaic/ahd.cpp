// Bayer mosaic to RGB by adaptive homogeneity-directed demosaicing.

#include "ahdborder/strips.h"
#include "ahdpipeline/pipeline.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using ahd::Phase;

// The interior keeps 5 samples from every edge (3 of window, 2 of green interpolation), so that
// it reads the image directly; the strips around it read through the mirror.
constexpr int64_t InteriorMargin = 5;

template <class T>
void AhdInterior(const T* src, int srcStep, uint8_t* dst, ImageRect rect, int dstStep,
                 uint8_t* buffer, int bufferStep) {
  const ahd::DirectFetch<T> fetch{reinterpret_cast<const uint8_t*>(src), srcStep};
  ahd::Demosaic<T, ahd::Rggb>(fetch, {rect.x, rect.y, rect.width, rect.height}, dst, dstStep,
                              buffer, bufferStep);
}

constexpr auto AhdInterior8u = AhdInterior<uint8_t>;
constexpr auto AhdInterior16u = AhdInterior<uint16_t>;

template <class T>
struct Family;
template <>
struct Family<uint8_t> {
  static constexpr auto Interior = AhdInterior8u;
  static constexpr auto Strip = AhdStrip8u;
};
template <>
struct Family<uint16_t> {
  static constexpr auto Interior = AhdInterior16u;
  static constexpr auto Strip = AhdStrip16u;
};

constexpr Phase PhaseOf(BayerGrid grid, int64_t x, int64_t y) {
  constexpr Phase AtOrigin[] = {ahd::Bggr, ahd::Rggb, ahd::Gbrg, ahd::Grbg};
  Phase p = AtOrigin[grid];
  if (x & 1) p = ahd::PhaseRight(p);
  if (y & 1) p = ahd::PhaseBelow(p);
  return p;
}

template <class T>
Status AhdDriver(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                 BayerGrid grid, T* buffer, int bufferStep) {
  // A region that starts left of or above the image moves to its edge, keeping its size as far as
  // the image reaches; callers rely on it.
  const int64_t x = std::max(roi.x, 0), y = std::max(roi.y, 0);
  const int64_t w = std::min<int64_t>(roi.width, size.width - x);
  const int64_t h = std::min<int64_t>(roi.height, size.height - y);
  if (w < 1 || h < 1) return StatusOk;
  if (buffer == nullptr) return StatusNullPointer;

  // The interior starts on a red site of a red row, with an even width and height.
  int64_t xI = std::max(x, InteriorMargin), yI = std::max(y, InteriorMargin);
  int64_t wI = std::min(x + w, size.width - InteriorMargin) - xI;
  int64_t hI = std::min(y + h, size.height - InteriorMargin) - yI;
  Phase p = PhaseOf(grid, xI, yI);
  if (p == ahd::Bggr || p == ahd::Grbg) ++xI, --wI, p = ahd::PhaseRight(p);
  wI &= ~int64_t{1};
  if (p == ahd::Gbrg) ++yI, --hI;
  hI &= ~int64_t{1};
  wI = std::max<int64_t>(wI, 0), hI = std::max<int64_t>(hI, 0);
  xI = std::min(xI, x + w), yI = std::min(yI, y + h);

  // A 16-bit destination row lies an even number of bytes from the first.
  const int64_t dstRowStep = sizeof(T) == 1 ? dstStep : 2 * (dstStep / 2);
  const auto out = [&](int64_t rx, int64_t ry) {
    return reinterpret_cast<uint8_t*>(dst) +
           static_cast<ptrdiff_t>((ry - y) * dstRowStep + 3 * (rx - x) * int64_t{sizeof(T)});
  };
  const auto rect = [](int64_t rx, int64_t ry, int64_t rw, int64_t rh) {
    return ImageRect{int(rx), int(ry), int(rw), int(rh)};
  };
  auto* work = reinterpret_cast<uint8_t*>(buffer);
  if (wI > 0 && hI > 0) {
    Family<T>::Interior(src, srcStep, out(xI, yI), rect(xI, yI, wI, hI), dstStep, work, bufferStep);
  }
  const ImageRect strips[] = {rect(x, y, w, yI - y), rect(x, yI + hI, w, y + h - (yI + hI)),
                              rect(x, yI, xI - x, hI), rect(xI + wI, yI, x + w - (xI + wI), hI)};
  for (const ImageRect& s : strips) {
    if (s.width < 1 || s.height < 1) continue;
    Family<T>::Strip(src, srcStep, s, reinterpret_cast<T*>(out(s.x, s.y)), dstStep, buffer,
                     bufferStep, PhaseOf(grid, s.x, s.y), size.width - 1, size.height - 1);
  }
  return StatusOk;
}

template <class T>
Status DemosaicAhd(const T* src, ImageRect roi, ImageSize size, int srcStep, T* dst, int dstStep,
                   BayerGrid grid, T* buffer, int bufferStep) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (size.width < 5 || size.height < 5) return StatusBadSize;
  if (grid < BayerGridBGGR || grid > BayerGridGRBG) return StatusBadArgument;
  return AhdDriver(src, roi, size, srcStep, dst, dstStep, grid, buffer, bufferStep);
}

}  // namespace

Status OVK_CALL ovkiDemosaicAHD_8u_C1C3R(const uint8_t* src, ImageRect srcRoi, ImageSize srcSize,
                                         int srcStep, uint8_t* dst, int dstStep, BayerGrid grid,
                                         uint8_t* buffer, int bufferStep) {
  return DemosaicAhd(src, srcRoi, srcSize, srcStep, dst, dstStep, grid, buffer, bufferStep);
}

Status OVK_CALL ovkiDemosaicAHD_16u_C1C3R(const uint16_t* src, ImageRect srcRoi, ImageSize srcSize,
                                          int srcStep, uint16_t* dst, int dstStep, BayerGrid grid,
                                          uint16_t* buffer, int bufferStep) {
  return DemosaicAhd(src, srcRoi, srcSize, srcStep, dst, dstStep, grid, buffer, bufferStep);
}

}  // namespace ovk
