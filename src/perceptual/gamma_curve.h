// The BT.709 curve on float samples of a caller's value range, as each member of the family forms
// it, one sample or four at a time.
#pragma once

#include <algorithm>

#include "frame/image.h"
#include "simd/bundle.h"
#include "simd/convert.h"
#include "simd/shuffle.h"

namespace ovk::perceptual::gamma {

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

  // Whole vectors of whole pixels: 4 samples, or the 12 colour samples of four pixels with a
  // fourth sample.
  static constexpr ptrdiff_t Chunk = Colours == Stride ? 4 : 12;
  using Vectors = std::array<F32x4, Chunk / 4>;

  // The chunk at colour sample k, of which `count` samples exist in the block and `left` in the
  // row. Four pixels are read whole, fourth samples too, but for the row's last pixel, whose
  // fourth sample may lie beyond the caller's memory.
  static Vectors LoadChunk(const uint8_t* row, ptrdiff_t k, ptrdiff_t count, ptrdiff_t left) {
    if constexpr (Chunk == 4) {
      return {Load(row, k, count)};
    } else {
      if (count < Chunk || left <= Chunk) {
        return {Load(row, k, count), Load(row, k + 4, count - 4), Load(row, k + 8, count - 8)};
      }
      const auto p = LoadAll<F32x4, 4>(row + Offset(k));
      const F32x4 b0r1 = PickTwoEach<2, 2, 0, 0>(p[0], p[1]),
                  b2r3 = PickTwoEach<2, 2, 0, 0>(p[2], p[3]);
      return {PickTwoEach<0, 1, 0, 2>(p[0], b0r1), PickTwoEach<1, 2, 0, 1>(p[1], p[2]),
              PickTwoEach<0, 2, 1, 2>(b2r3, p[3])};
    }
  }

  // Stores the colour samples alone.
  static void StoreChunk(uint8_t* row, ptrdiff_t k, ptrdiff_t count, const Vectors& v) {
    if constexpr (Chunk == 4) {
      Store(row, k, count, v[0]);
    } else if (count < Chunk) {
      Unroll<3>([&](auto i) { Store(row, k + 4 * i, count - 4 * i, v[i]); });
    } else {
      uint8_t* const pixels = row + Offset(k);
      const Quad<F32x4> colours{v[0], Slide<3>(v[0], v[1]), Slide<2>(v[1], v[2]),
                                Slide<1>(v[2], v[2])};
      Unroll<4>([&](auto i) {
        StoreLow<8>(pixels + 16 * i, colours[i]);
        ovk::Store(pixels + 16 * i + 8, colours[i][2]);
      });
    }
  }
};

}  // namespace ovk::perceptual::gamma
