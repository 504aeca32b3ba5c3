// Gamma correction of float images over the caller's value range.

#include <algorithm>
#include <cmath>

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/gamma_arrays.h"
#include "perceptual/pixel_layouts.h"
#include "perceptual/power.h"
#include "simd/convert.h"

namespace ovk {
namespace {

using perceptual::Colours4;

struct ValueRange {
  float min;
  float range;  // max - min, above 0 or NaN
  float inverse;
  double inverseDouble;
};

// How a member of the family forms the normalised sample n = (x - min) / range and compares it
// with the knee. The choice decides the last bit of some results.
enum class Normalise {
  Single,            // inverse x d, in single precision
  DoubleThenSingle,  // d x inverse in double precision, rounded to single and tested so
  Double,            // the same, tested in double precision
};

struct Position {
  double exact;
  float n;
  bool linear;
};

template <Normalise N>
Position Locate(float d, const ValueRange& v, float knee) {
  if constexpr (N == Normalise::Single) {
    const float n = v.inverse * d;
    return {n, n, n < knee};
  } else {
    const double n = d * v.inverseDouble;
    const auto rounded = static_cast<float>(n);
    return {n, rounded, N == Normalise::Double ? n < double{knee} : rounded < knee};
  }
}

// The same for four samples.
struct Positions {
  Pair<F64x2> exact;
  F32x4 n;
  F32x4 linear;
};

template <Normalise N>
Positions LocateEach(F32x4 d, const ValueRange& v, float knee) {
  if constexpr (N == Normalise::Single) {
    const F32x4 n = v.inverse * d;
    return {{}, n, n < knee};
  } else {
    const Pair<F64x2> wide = ToDoubles(d);
    const Pair<F64x2> n{wide[0] * v.inverseDouble, wide[1] * v.inverseDouble};
    const F32x4 rounded = ToSingles(n);
    if constexpr (N == Normalise::DoubleThenSingle) return {n, rounded, rounded < knee};
    const F64x2 k = double{knee};
    return {n, rounded, PickTwoEach<0, 2, 0, 2>(As<F32x4>(n[0] < k), As<F32x4>(n[1] < k))};
  }
}

// A NaN n fails the knee's test and takes the power branch.
struct Forward {
  static constexpr float Knee = 0.018f;
  static constexpr float Exponent = 0.45f;

  template <Normalise N>
  static float PowerInput(const Position& p) {
    return p.n;
  }
  static float Result(float d, bool linear, float power, const ValueRange& v) {
    return linear ? d * 4.5f + v.min : ((power * 1.099f) - 0.099f) * v.range + v.min;
  }

  template <Normalise N>
  static F32x4 PowerInputEach(const Positions& p) {
    return p.n;
  }
  static F32x4 ResultEach(F32x4 d, F32x4 linear, F32x4 power, const ValueRange& v) {
    return Select(linear, d * 4.5f + v.min, ((power * 1.099f) - 0.099f) * v.range + v.min);
  }
};

// Without `min`, which the caller adds.
struct Inverse {
  static constexpr float Knee = 0.0812f;
  static constexpr float Exponent = 2.2222223f;

  template <Normalise N>
  static float PowerInput(const Position& p) {
    if constexpr (N == Normalise::Single) return (p.n + 0.099f) * 0.9099181f;
    return static_cast<float>((p.exact + double{0.099f}) * double{0.9099181f});
  }
  template <Normalise N>
  static F32x4 PowerInputEach(const Positions& p) {
    if constexpr (N == Normalise::Single) return (p.n + 0.099f) * 0.9099181f;
    const auto input = [](F64x2 n) { return (n + double{0.099f}) * double{0.9099181f}; };
    return ToSingles({input(p.exact[0]), input(p.exact[1])});
  }
  static F32x4 ScaledEach(F32x4 d, F32x4 linear, F32x4 power, const ValueRange& v) {
    return Select(linear, d * 0.22222222f, power * v.range);
  }
  static F32x4 ResultEach(F32x4 d, F32x4 linear, F32x4 power, const ValueRange& v) {
    return ScaledEach(d, linear, power, v) + v.min;
  }
};

// The colour samples of a row, in memory order: `Colours` of every `Stride` floats.
template <class Layout>
struct ColourRow {
  static constexpr PlaneShape Shape = Layout::Planes[0];
  static constexpr ptrdiff_t Stride = Shape.bytes / 4;
  static constexpr ptrdiff_t Colours = (Shape.bytes - Shape.spareBytes) / 4;

  static ptrdiff_t Offset(ptrdiff_t k) { return 4 * (k / Colours * Stride + k % Colours); }

  // Colour samples k to k + 3, of which the first `count` exist; the others read as 0.
  static F32x4 Load(const uint8_t* row, ptrdiff_t k, ptrdiff_t count) {
    if (Colours == Stride && count >= 4) return ovk::Load<F32x4>(row + 4 * k);
    const auto at = [&](ptrdiff_t i) {
      return i < count ? ovk::Load<float>(row + Offset(k + i)) : 0;
    };
    return F32x4::Of(at(0), at(1), at(2), at(3));
  }

  static void Store(uint8_t* row, ptrdiff_t k, ptrdiff_t count, F32x4 values) {
    if (Colours == Stride && count >= 4) return ovk::Store(row + 4 * k, values);
    for (ptrdiff_t i = 0; i < std::min<ptrdiff_t>(count, 4); ++i) {
      ovk::Store(row + Offset(k + i), values[static_cast<int>(i)]);
    }
  }
};

// Forward, with the standard power function for the samples on the power branch.
template <Normalise N, class Layout>
void ForwardEachRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  for (ptrdiff_t k = 0; k < count; ++k) {
    const ptrdiff_t at = ColourRow<Layout>::Offset(k);
    const float d = Load<float>(in + at) - v.min;
    const Position p = Locate<N>(d, v, Forward::Knee);
    const float power =
        p.linear ? 0 : static_cast<float>(std::pow(double{p.n}, double{Forward::Exponent}));
    Store(out + at, Forward::Result(d, p.linear, power, v));
  }
}

// The power of every colour sample from PowConst32f, in calls of up to 384 values.
constexpr ptrdiff_t BlockValues = 384;

template <class Curve, Normalise N, class Layout, bool AddMin = true>
void PowerEachBlock(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  using Row = ColourRow<Layout>;
  alignas(16) float powers[BlockValues];
  auto* const buffer = reinterpret_cast<uint8_t*>(powers);
  for (ptrdiff_t first = 0; first < count; first += BlockValues) {
    const ptrdiff_t size = std::min(BlockValues, count - first);
    for (ptrdiff_t k = 0; k < size; k += 4) {
      const F32x4 d = Row::Load(in, first + k, size - k) - v.min;
      ovk::Store(buffer + 4 * k,
                 Curve::template PowerInputEach<N>(LocateEach<N>(d, v, Curve::Knee)));
    }
    PowConst32f(powers, Curve::Exponent, powers, static_cast<int>(size));
    for (ptrdiff_t k = 0; k < size; k += 4) {
      const F32x4 d = Row::Load(in, first + k, size - k) - v.min;
      const F32x4 linear = LocateEach<N>(d, v, Curve::Knee).linear;
      const F32x4 power = Load<F32x4>(buffer + 4 * k);
      if constexpr (AddMin) {
        Row::Store(out, first + k, size - k, Curve::ResultEach(d, linear, power, v));
      } else {
        Row::Store(out, first + k, size - k, Curve::ScaledEach(d, linear, power, v));
      }
    }
  }
}

template <class Curve, Normalise N, class Layout>
void BlockedRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  PowerEachBlock<Curve, N, Layout>(in, out, count, v);
}

// The inverse of contiguous samples subtracts and adds `min` in passes of their own, which copy
// where it is 0, so that a -0 result stays negative.
template <Normalise N, class Layout>
void InverseInPassesRow(const uint8_t* in, uint8_t* out, ptrdiff_t count, const ValueRange& v) {
  const auto length = static_cast<int>(count);
  SubConst32f(in, v.min, out, length);
  ValueRange fromZero = v;
  fromZero.min = 0;
  PowerEachBlock<Inverse, N, Layout, false>(out, out, count, fromZero);
  AddConst32f(out, v.min, out, length);
}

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
  const float range = max - min;
  if (range <= 0) return StatusBadRange;
  const ValueRange v{min, range, 1.0f / range, 1.0 / range};
  constexpr Checks Rules{.steps = When::AfterSize};
  return ConvertImage<GammaImage<Row, Layout>, Rules>({src, srcStep}, {dst, dstStep}, size, v);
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
  return Gamma<BlockedRow<Forward, Normalise::Single, Colours4<float>>, Colours4<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                       float valueMin, float valueMax) {
  return Gamma<BlockedRow<Forward, Normalise::Double, Colours4<float>>, Colours4<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaFwd_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                     int dstStep, ImageSize roiSize, float valueMin,
                                     float valueMax) {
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
  return Gamma<InverseInPassesRow<Normalise::Single, C3<float>>, C3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize, float valueMin, float valueMax) {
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
  return Gamma<InverseInPassesRow<Normalise::Double, P3<float>>, P3<float>>(
      src, srcStep, dst, dstStep, roiSize, valueMin, valueMax);
}

Status OVK_CALL ovkiGammaInv_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax) {
  return Gamma<InverseInPassesRow<Normalise::Double, P3<float>>, P3<float>>(
      srcDst, srcDstStep, srcDst, srcDstStep, roiSize, valueMin, valueMax);
}

}  // namespace ovk
