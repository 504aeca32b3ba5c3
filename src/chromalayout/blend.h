// Arithmetic on rows of bytes: weighted sums of two rows and means of neighbours.
#pragma once

#include <bit>

#include "frame/image.h"
#include "simd/arithmetic.h"
#include "simd/convert.h"
#include "simd/shuffle.h"

namespace ovk::chromalayout {

// The first byte of a row of a plane; rows above the origin have negative numbers.
template <class Byte>
Byte* RowAt(const Plane<Byte>& plane, int row) {
  return plane.origin + row * plane.step;
}

// Plain rows of cells of `Bytes` bytes, one a column.
template <int Bytes>
struct Cells {
  static constexpr std::array Planes{PlaneShape{Bytes}};
};

// The weights of a sum of two rows that comes out exact: a * weight + b * (Total - weight), plus
// half of Total, divided by Total (a power of 2).
template <int Total>
class Weights {
  static_assert(std::has_single_bit(unsigned{Total}) && Total <= 64);

 public:
  explicit Weights(int weight)
      : pairs_(As<I8x16>(I16x8{static_cast<int16_t>(weight | (Total - weight) << 8)})) {}

  U8x16 operator()(U8x16 a, U8x16 b) const {
    const Pair<U8x16> zipped = Zip(a, b);
    const auto part = [&](U8x16 pairs) {
      return (MulAddPairs(pairs, pairs_) + I16x8(int16_t{Total / 2})) >>
             std::countr_zero(unsigned{Total});
    };
    return PackSaturated<uint8_t>(Pair<I16x8>{part(zipped[0]), part(zipped[1])});
  }

 private:
  I8x16 pairs_;
};

// (a + b) >> 1, where Average rounds up.
inline U8x16 AverageDown(U8x16 a, U8x16 b) { return Average(a, b) - ((a ^ b) & U8x16(1)); }

struct MeanUp {
  U8x16 operator()(U8x16 a, U8x16 b) const { return Average(a, b); }
  static int Of(int a, int b) { return (a + b + 1) >> 1; }
};

struct MeanDown {
  U8x16 operator()(U8x16 a, U8x16 b) const { return AverageDown(a, b); }
  static int Of(int a, int b) { return (a + b) >> 1; }
};

}  // namespace ovk::chromalayout
