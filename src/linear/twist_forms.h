// The arithmetic of the colour twist. Every lane holds one channel of one pixel, so a vector serves
// four pixels, and each pixel sees exactly the operations of the scalar formula, down to the order
// of the operands, which decides the payload of a NaN.
#pragma once

#include <limits>

#include "simd/convert.h"

namespace ovk::linear {

// The caller's matrices, row c for destination channel c: three rows of three gains and an offset,
// or four rows of four gains. Only read.
using TwistMatrix = const float (*)[4];
using TwistMatrix4 = const float (*)[4];

// A caller's matrix, row c for destination channel c, each entry in all four lanes.
template <int Rows, int Columns>
struct TwistLanes {
  explicit TwistLanes(const float (*rows)[Columns]) {
    for (int c = 0; c < Rows; ++c) {
      for (int k = 0; k < Columns; ++k) t[c][k] = F32x4(rows[c][k]);
    }
  }

  std::array<std::array<F32x4, Columns>, Rows> t;
};

// Three gains and an offset per channel: d = (t3 + t0 s0) + (t2 s2 + t1 s1), in that grouping.
// Where both halves are NaN, d carries the payload of the second.
struct Twist3x4 : TwistLanes<3, 4> {
  explicit Twist3x4(TwistMatrix rows) : TwistLanes(rows) {}

  Triple<F32x4> operator()(const Triple<F32x4>& s) const {
    return Generate<3>([&](auto c) {
      const F32x4 a = AddInOrder(t[c][3], MulInOrder(t[c][0], s[0]));
      const F32x4 b = AddInOrder(MulInOrder(t[c][2], s[2]), MulInOrder(t[c][1], s[1]));
      return AddInOrder(b, a);
    });
  }
};

// Four gains per channel and no offset: d = ((t0 s0 + t1 s1) + t2 s2) + t3 s3.
struct Twist4x4 : TwistLanes<4, 4> {
  explicit Twist4x4(TwistMatrix4 rows) : TwistLanes(rows) {}

  Quad<F32x4> operator()(const Quad<F32x4>& s) const {
    return Generate<4>([&](auto c) {
      const F32x4 a = AddInOrder(MulInOrder(t[c][0], s[0]), MulInOrder(t[c][1], s[1]));
      return AddInOrder(AddInOrder(a, MulInOrder(t[c][2], s[2])), MulInOrder(t[c][3], s[3]));
    });
  }
};

// The matrix as the row kernels read it, built once before the first row. Each entry fills a
// vector, so that one vector serves one channel of four pixels.
using TwistColumns = Twist3x4;

// The twist of integer samples. Results are limited to T's range, NaN to its maximum, and rounded
// in the current mode, which the caller makes round to nearest.
template <class T>
struct TwistToIntegers {
  explicit TwistToIntegers(const float (*rows)[4]) : twist(rows) {}

  static I32x4 Finish(F32x4 v) {
    const F32x4 low(std::numeric_limits<T>::min()), high(std::numeric_limits<T>::max());
    return Round(Max(Min(v, high), low));  // Min gives `high` for NaN
  }

  Triple<Vec<T>> operator()(const Triple<Vec<T>>& pixels) const {
    const auto pixel = [&](const Triple<F32x4>& s) { return Map(Finish, twist(s)); };
    return MapPartsAndPack<T>(pixel, Map([](Vec<T> v) { return ToFloats(v); }, pixels));
  }

  Twist3x4 twist;
};

}  // namespace ovk::linear
