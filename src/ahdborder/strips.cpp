/*
 * Demosaics edge strips by turning a run-time Bayer phase into one of four kernels compiled for
 * it. Each entry point passes its table for the sample type to Dispatch, which calls the entry at
 * that phase. The kernel then runs the shared AHD pipeline with a fetch that mirrors reads at the
 * image's edges. No state outlives a call: rows in progress live in the caller's buffer.
 */
#include "ahdborder/strips.h"

#include "ahdpipeline/pipeline.h"

namespace ovk {
namespace {

using ahd::AhdPhase;

// One kernel per sample type and phase, with the site pattern of every window row built in.
template <class T, AhdPhase Origin>
void StripKernel(const T* src, int srcStep, ImageRect rect, T* dst, int dstStep, T* buffer,
                 int bufferStep, int lastColumn, int lastRow) {
  // Takes the whole image's origin, since mirroring works on image coordinates: with lastColumn
  // 99, column 101 reads 2 * 99 - 101 = 97.
  const ahd::MirroredFetch<T> fetch{reinterpret_cast<const uint8_t*>(src), srcStep, lastColumn,
                                    lastRow};
  ahd::Demosaic<T, Origin>(fetch, {rect.x, rect.y, rect.width, rect.height},
                           reinterpret_cast<uint8_t*>(dst), dstStep,
                           reinterpret_cast<uint8_t*>(buffer), bufferStep);
}

constexpr auto AhdStripKernel8uRggb = StripKernel<uint8_t, ahd::Rggb>;
constexpr auto AhdStripKernel8uGbrg = StripKernel<uint8_t, ahd::Gbrg>;
constexpr auto AhdStripKernel8uBggr = StripKernel<uint8_t, ahd::Bggr>;
constexpr auto AhdStripKernel8uGrbg = StripKernel<uint8_t, ahd::Grbg>;

constexpr auto AhdStripRggb16u = StripKernel<uint16_t, ahd::Rggb>;
constexpr auto AhdStripGbrg16u = StripKernel<uint16_t, ahd::Gbrg>;
constexpr auto AhdStripBggr16u = StripKernel<uint16_t, ahd::Bggr>;
constexpr auto AhdStripKernel16uGrbg = StripKernel<uint16_t, ahd::Grbg>;

// The phase is no parameter here because it is fixed in the template, which gives all four kernels
// one signature and lets them share a table.
template <class T>
using Kernel = void (*)(const T*, int, ImageRect, T*, int, T*, int, int, int);

template <class T>
void Dispatch(const Kernel<T> (&kernels)[4], const T* src, int srcStep, ImageRect rect, T* dst,
              int dstStep, T* buffer, int bufferStep, int phase, int lastColumn, int lastRow) {
  // Must precede the lookup, as -1 or 4 would index outside the table. The caller gets no sign
  // that nothing was written.
  if (phase < 0 || phase > 3) return;
  kernels[phase](src, srcStep, rect, dst, dstStep, buffer, bufferStep, lastColumn, lastRow);
}

}  // namespace

void AhdStrip8u(const uint8_t* src, int srcStep, ImageRect rect, uint8_t* dst, int dstStep,
                uint8_t* buffer, int bufferStep, int phase, int lastColumn, int lastRow) {
  // Position is the phase code, so a reordered entry would still compile but interpolate with the
  // wrong colour pattern.
  static constexpr Kernel<uint8_t> Kernels[] = {AhdStripKernel8uRggb, AhdStripKernel8uGbrg,
                                                AhdStripKernel8uBggr, AhdStripKernel8uGrbg};
  Dispatch(Kernels, src, srcStep, rect, dst, dstStep, buffer, bufferStep, phase, lastColumn,
           lastRow);
}

void AhdStrip16u(const uint16_t* src, int srcStep, ImageRect rect, uint16_t* dst, int dstStep,
                 uint16_t* buffer, int bufferStep, int phase, int lastColumn, int lastRow) {
  static constexpr Kernel<uint16_t> Kernels[] = {AhdStripRggb16u, AhdStripGbrg16u, AhdStripBggr16u,
                                                 AhdStripKernel16uGrbg};
  Dispatch(Kernels, src, srcStep, rect, dst, dstStep, buffer, bufferStep, phase, lastColumn,
           lastRow);
}

}  // namespace ovk
