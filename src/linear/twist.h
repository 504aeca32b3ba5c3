// What the colour twists share beyond their arithmetic: checks, rounding mode, and the walk.
#pragma once

#include "frame/convert.h"
#include "frame/float_environment.h"
#include "frame/layouts.h"
#include "frame/walk.h"
#include "linear/twist_forms.h"

namespace ovk::linear {

// The SIMD rounding field: 0 to nearest, 0x2000 down, 0x4000 up, 0x6000 toward zero.
constexpr uint32_t RoundingField = 0x6000;

// Sets the rounding field to `mode` unless it holds that already; returns the register as it was.
inline uint32_t SetRoundingControl(uint32_t mode) {
  const uint32_t saved = GetMxcsr();
  if ((saved & RoundingField) != mode) SetMxcsr(mode, RoundingField);
  return saved;
}

inline void RestoreMxcsr(uint32_t saved) { SetMxcsr(saved, ~0u); }

// Integer twists round to nearest whatever the caller's mode. Both switches are barriers to the
// compiler, so no load, store or arithmetic of the rows moves across them. A caller at nearest gets
// its register back untouched, with the flags that the conversion raised; any other caller gets it
// back bit for bit, without them.
class NearestForTheCall {
 public:
  NearestForTheCall() : saved_(SetRoundingControl(0)) {}
  ~NearestForTheCall() {
    if ((saved_ & RoundingField) != 0) RestoreMxcsr(saved_);
  }
  NearestForTheCall(const NearestForTheCall&) = delete;
  NearestForTheCall& operator=(const NearestForTheCall&) = delete;

 private:
  uint32_t saved_;
};

// Three-channel float images above this many floats are written past the cache, which they would
// only crowd. The count is of the whole image, taken wide enough not to wrap.
constexpr bool StreamsThreeChannelFloats(ImageSize size) { return 3 * PixelCount(size) > 34992; }

// The most pixels that one pass of the walker takes from an image that is one long run.
constexpr ptrdiff_t LongestRun = ptrdiff_t{1} << 28;

// Whether each step is exactly the bytes of a row, so that the rows follow one another. The row's
// bytes are counted wide enough not to wrap round to a small step.
constexpr bool IsRowLength(int64_t step, int width, int pixelBytes) {
  return step == int64_t{width} * pixelBytes;
}

// Calls kernel(srcRow, dstRow, pixels) for every row, or, where both images are contiguous, for
// the whole image as one run (in pieces that an int can count), so that the body is not
// interrupted at the ends of rows.
template <class From, class To, class Kernel>
void EachRowOrRun(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size,
                  const Kernel& kernel) {
  if (IsRowLength(src.plane(0).step, size.width, From::Planes[0].bytes) &&
      IsRowLength(dst.plane(0).step, size.width, To::Planes[0].bytes)) {
    InPieces<LongestRun>(static_cast<ptrdiff_t>(PixelCount(size)),
                         [&](ptrdiff_t first, int pixels) {
                           kernel(src[0].From(first), dst[0].From(first), pixels);
                         });
    return;
  }
  for (int y = 0; y < size.height; ++y) kernel(src[y], dst[y], size.width);
}

// The row kernels of the three-channel twists other than the out-of-place float one, one per sample
// type and layout.
template <class Layout, class Form>
constexpr auto TwistRowKernel = MapRowWith<Layout, Layout, Form>;

// Calls work(src, dst, size) as Convert does, for a twist, whose matrix is tested first.
template <class From, class To, class Work>
Status TwistImage(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size,
                  const void* twist, Work work) {
  if (twist == nullptr) return StatusNullPointer;
  return Convert<StepsAfterSize>(src, dst, size, work);
}

}  // namespace ovk::linear
