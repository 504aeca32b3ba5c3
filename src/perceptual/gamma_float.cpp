// Gamma correction of float images over the caller's value range.

#include <algorithm>
#include <cmath>

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/gamma_arrays.h"
#include "perceptual/gamma_curve.h"
#include "perceptual/pixel_layouts.h"
#include "perceptual/power.h"
#include "simd/convert.h"

namespace ovk {
namespace {

using namespace perceptual;
using namespace perceptual::gamma;

// Forward, with the standard power function for the samples on the power branch.
template <Normalise N, class Layout>
void ForwardEachRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  // Each sample is read before its own place is written, so a row may be converted in place. For a
  // range of 0..255, a sample of 2.55 has n = 0.01, below the knee, and gives 2.55 * 4.5 = 11.475;
  // one of 127.5 has n = 0.5, whose power is about 0.732, and gives about 0.7055 * 255 = 179.9.
  for (ptrdiff_t k = 0; k < count; ++k) {
    const ptrdiff_t at = ColourRow<Layout>::Offset(k);
    const float d = Load<float>(in + at) - v.min;
    const Position p = Locate<N>(d, v, Forward::Knee);
    // Result ignores the power on the linear branch, so 0 stands in and the costly call is
    // skipped. The exponent is the float 0.45f widened, not the double 0.45, which would change
    // some results.
    const float power =
        p.linear ? 0 : static_cast<float>(std::pow(double{p.n}, double{Forward::Exponent}));
    Store(out + at, Forward::Result(d, p.linear, power, v));
  }
}

// The power of every colour sample from PowConst32f, in calls of up to 384 values.
constexpr ptrdiff_t BlockValues = 384;

// Works in two passes over each block: the first fills a buffer with the inputs of the power, the
// second reads the samples again and joins the powers with the linear branch. Nothing is written
// to `out` before the second pass, and there each chunk is loaded before it is stored, so `in` may
// equal `out`.
template <class Curve, Normalise N, class Layout, bool AddMin = true>
void PowerEachBlock(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  using Row = ColourRow<Layout>;
  // 384 is a multiple of both chunk sizes, 4 and 12, so only the row's last chunk can be partial.
  // Even then its whole vectors fit: 381 values in chunks of 12 start the last one at 372 and
  // write up to 383.
  alignas(16) float powers[BlockValues];
  auto* const buffer = reinterpret_cast<uint8_t*>(powers);
  for (ptrdiff_t first = 0; first < count; first += BlockValues) {
    const ptrdiff_t size = std::min(BlockValues, count - first);
    for (ptrdiff_t k = 0; k < size; k += Row::Chunk) {
      // The two counts differ: size - k ends at the block, count - first - k at the row. The
      // second tells LoadChunk when it has reached the row's last pixel, whose fourth sample must
      // not be read.
      const auto samples = Row::LoadChunk(in, first + k, size - k, count - first - k);
      Unroll<Row::Chunk / 4>([&](auto i) {
        const F32x4 d = samples[i] - v.min;
        ovk::Store(buffer + 4 * (k + 4 * i),
                   Curve::template PowerInputEach<N>(LocateEach<N>(d, v, Curve::Knee)));
      });
    }
    // Replaces the inputs by their powers in place. Samples on the linear branch are raised too,
    // and their powers dropped by the later Select. The length is the true size, so padding lanes
    // after it keep their inputs, which StoreChunk never writes out.
    PowConst32fSlot.call(powers, Curve::Exponent, powers, static_cast<int>(size));
    for (ptrdiff_t k = 0; k < size; k += Row::Chunk) {
      const auto samples = Row::LoadChunk(in, first + k, size - k, count - first - k);
      typename Row::Vectors results;
      Unroll<Row::Chunk / 4>([&](auto i) {
        const F32x4 d = samples[i] - v.min;
        // The test must use the same N as the first pass, since the modes can disagree for samples
        // right at the knee.
        const F32x4 linear = LocateEach<N>(d, v, Curve::Knee).linear;
        const F32x4 power = Load<F32x4>(buffer + 4 * (k + 4 * i));
        // Without AddMin the result lacks `min`, which suits only a caller that adds it later or
        // has a `min` of 0. Adding 0 here would turn a -0 result into +0.
        if constexpr (AddMin) {
          results[i] = Curve::ResultEach(d, linear, power, v);
        } else {
          results[i] = Curve::ScaledEach(d, linear, power, v);
        }
      });
      Row::StoreChunk(out, first + k, size - k, results);
    }
  }
}

// Gives PowerEachBlock the plain row signature, with `min` always added in the same pass.
template <class Curve, Normalise N, class Layout>
void BlockedRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  PowerEachBlock<Curve, N, Layout>(in, out, count, v);
}

// The inverse of contiguous samples subtracts and adds `min` in passes of their own, which copy
// where it is 0, so that a -0 result stays negative. Where those passes cannot change the result
// of one pass over the row, one pass does the work: the copy does not stream (in place, or a row
// no larger than the copy's floor for streaming), and a subtraction of `min` in the same pass
// gives the same d as its own pass, as an addition of it gives the same result.
constexpr size_t StreamingRowFloor = 128 * 1024;

template <Normalise N, class Layout>
void InverseInPassesRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  // The range and its inverses stay those of the caller; only the offset is dropped, for samples
  // that already have `min` subtracted or need no subtraction.
  ValueRange fromZero = v;
  fromZero.min = 0;
  // `count` is in floats, so 32768 of them, 131072 bytes, still take the single pass, and one more
  // takes the three passes unless the row is in place.
  if (in == out || 4 * static_cast<size_t>(count) <= StreamingRowFloor) {
    // This holds for a `min` of -0 too. Passing fromZero rather than v then matters: -0 - (+0)
    // stays -0, whereas -0 - (-0) gives +0.
    if (v.min == 0) {
      PowerEachBlock<Inverse, N, Layout, false>(in, out, count, fromZero);
    } else {
      PowerEachBlock<Inverse, N, Layout, true>(in, out, count, v);
    }
    return;
  }
  // From here `out` holds the differences from `min` and `in` is no longer read. The offset 4 *
  // first assumes samples without gaps, so this row function does not suit a layout with a spare
  // fourth sample.
  InArrayCalls(count, [&](ptrdiff_t first, int len) {
    SubConst32f(in + 4 * first, v.min, out + 4 * first, len);
  });
  // Runs in place on the differences; v instead of fromZero would subtract `min` a second time.
  PowerEachBlock<Inverse, N, Layout, false>(out, out, count, fromZero);
  InArrayCalls(count, [&](ptrdiff_t first, int len) {
    AddConst32f(out + 4 * first, v.min, out + 4 * first, len);
  });
}

// Runs the row function over every row of one plane before going on to the next. `count` is in
// colour samples, not floats: five pixels of three colours and a spare sample make 15. ColourRow
// takes its shape from the first plane, so all planes must share that shape.
template <auto Row, class Layout>
void GammaImage(const SrcImage<Layout>& src, const DstImage<Layout>& dst, ImageSize size,
                const ValueRange& v) {
  const ptrdiff_t count = ptrdiff_t{size.width} * ColourRow<Layout>::Colours;
  for (size_t plane = 0; plane < PlaneCount<Layout>; ++plane) {
    for (int y = 0; y < size.height; ++y) {
      Row(src[y].planes[plane], dst[y].planes[plane], count, v);
    }
  }
}

// The range is tested first, before the pointers; a NaN range passes.
template <auto Row, class Layout, class Src, class Dst>
Status Gamma(Src src, int srcStep, Dst dst, int dstStep, ImageSize size, float min, float max) {
  // Equal or reversed limits are refused, which also keeps the divisions below away from zero. Two
  // infinite limits of the same sign give NaN and pass.
  const float range = max - min;
  if (range <= 0) return StatusBadRange;
  // The second inverse is divided in double precision, not widened from the first, so the modes of
  // Normalise start from slightly different factors.
  const ValueRange v{min, range, 1.0f / range, 1.0 / range};
  return ConvertImage<GammaImage<Row, Layout>, StepsAfterSize>({src, srcStep}, {dst, dstStep}, size,
                                                               v);
}

}  // namespace

Status OVK_CALL ovkiGammaFwd_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize, float valueMin, float valueMax) {
  return Gamma<ForwardEachRow<Normalise::Single, C3<float>>, C3<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax) {
  return Gamma<ForwardEachRow<Normalise::Single, C3<float>>, C3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize, float valueMin, float valueMax) {
  // Takes its powers from PowConst32f in blocks, where the three-channel form calls std::pow for
  // each sample.
  return Gamma<BlockedRow<Forward, Normalise::Single, Colours4<float>>, Colours4<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                       float valueMin, float valueMax) {
  // Unlike the form with a separate destination, this one normalises and tests the knee in double
  // precision, so the two may differ in the last bit or in the branch taken near the knee.
  return Gamma<BlockedRow<Forward, Normalise::Double, Colours4<float>>, Colours4<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                     int dstStep, ImageSize roiSize, float valueMin,
                                     float valueMax) {
  // The product is formed in double precision but rounded to single before the knee's test.
  return Gamma<ForwardEachRow<Normalise::DoubleThenSingle, P3<float>>, P3<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax) {
  return Gamma<ForwardEachRow<Normalise::DoubleThenSingle, P3<float>>, P3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize, float valueMin, float valueMax) {
  return Gamma<InverseInPassesRow<Normalise::Single, C3<float>>, C3<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax) {
  // Source and destination rows coincide, so InverseInPassesRow takes its single pass whatever the
  // row's length.
  return Gamma<InverseInPassesRow<Normalise::Single, C3<float>>, C3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize, float valueMin, float valueMax) {
  // The fourth sample lies between the colours, so the blocked row is used: array passes over
  // whole rows would change it as well.
  return Gamma<BlockedRow<Inverse, Normalise::Double, Colours4<float>>, Colours4<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                       float valueMin, float valueMax) {
  return Gamma<BlockedRow<Inverse, Normalise::Double, Colours4<float>>, Colours4<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                     int dstStep, ImageSize roiSize, float valueMin,
                                     float valueMax) {
  // In Double mode the offset and scale before the power are also applied in double precision, and
  // the input is rounded to single only once, at the end.
  return Gamma<InverseInPassesRow<Normalise::Double, P3<float>>, P3<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax) {
  return Gamma<InverseInPassesRow<Normalise::Double, P3<float>>, P3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

}  // namespace ovk
