// How the measuring kernels lay a row's float samples into their running vectors. The lanes that a
// sample reaches decide which NaN survives, which sign a zero keeps and how a float sum rounds, so
// each walk is kept exactly.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>

#include "simd/arithmetic.h"
#include "simd/memory.h"

namespace ovk::tone {

// Row y of an image, at a byte step that is taken as it is.
inline const uint8_t* RowOf(const void* image, int step, int y) {
  return static_cast<const uint8_t*>(image) + ptrdiff_t{y} * step;
}

// The first `count` samples of `row` in the first lanes, `filler` in the others.
inline F32x4 LoadPart(const uint8_t* row, int count, float filler) {
  float lanes[4] = {filler, filler, filler, filler};
  for (int i = 0; i < count; ++i) lanes[i] = Load<float>(row + 4 * i);
  return Load<F32x4>(reinterpret_cast<const uint8_t*>(lanes));
}

// a op b takes b when a op b does not hold, NaN included: the running value is a.
struct Minimum {
  static constexpr float Start = FLT_MAX;
  static F32x4 Apply(F32x4 a, F32x4 b) { return Min(a, b); }
  static float Apply(float a, float b) { return a < b ? a : b; }
};
struct Maximum {
  static constexpr float Start = -FLT_MAX;
  static F32x4 Apply(F32x4 a, F32x4 b) { return Max(a, b); }
  static float Apply(float a, float b) { return a > b ? a : b; }
};

// One channel: two vectors P and Q over the whole call. A row that starts 4, 8 or 12 bytes past a
// multiple of 16 first takes the samples before that boundary into P, in a group of two and one.
template <class Op>
class OneChannelWalk {
 public:
  void Row(const uint8_t* row, int width) {
    const auto address = reinterpret_cast<uintptr_t>(row);
    ptrdiff_t i = 0;
    if (address % 16 != 0 && address % 4 == 0) {
      const int head = static_cast<int>(16 - address % 16) / 4;
      if (width > head) {
        if (head >= 2) Take(p_, row, 2), i = 2;
        if (head != 2) Take(p_, row + 4 * i, 1), i += 1;
      }
    }
    for (; width - i >= 8; i += 8) {
      p_ = Op::Apply(p_, Load<F32x4>(row + 4 * i));
      q_ = Op::Apply(q_, Load<F32x4>(row + 4 * i + 16));
    }
    if (width - i >= 4) p_ = Op::Apply(p_, Load<F32x4>(row + 4 * i)), i += 4;
    if (width - i >= 2) Take(p_, row + 4 * i, 2), i += 2;
    if (width - i >= 1) Take(p_, row + 4 * i, 1);
  }

  // ((P op Q)1 op (P op Q)3) op ((P op Q)0 op (P op Q)2)
  float Fold() const {
    const F32x4 r = Op::Apply(p_, q_);
    return Op::Apply(Op::Apply(r[1], r[3]), Op::Apply(r[0], r[2]));
  }

 private:
  static void Take(F32x4& lanes, const uint8_t* at, int count) {
    lanes = Op::Apply(lanes, LoadPart(at, count, Op::Start));
  }

  F32x4 p_{Op::Start}, q_{Op::Start};
};

}  // namespace ovk::tone

namespace ovk::tone {

// Three channels: twelve lanes X0..X3 Y0..Y3 Z0..Z3 over the whole call. Float e of a group of four
// pixels goes to lane e, so channel c of the pixels at positions k mod 4 always meets lane 3k + c.
template <class Op>
class ThreeChannelWalk {
 public:
  void Row(const uint8_t* row, int width) {
    ptrdiff_t i = 0;
    for (; width - i >= 4; i += 4) {
      for (int v = 0; v < 3; ++v) Take(v, row + 12 * i + 16 * v, 4);
    }
    const uint8_t* rest = row + 12 * i;
    switch (width - i) {
      case 3:
        Take(0, rest, 4), Take(1, rest + 16, 4), Take(2, rest + 32, 1);
        break;
      case 2:
        Take(0, rest, 4), Take(1, rest + 16, 2);
        break;
      case 1:
        Take(0, rest, 3);
        break;
      default:
        break;
    }
  }

  // (L(c, c+1) op L(c, c+3)) op (L(c, c+2) op L(c, c)), positions mod 4.
  void Fold(float* result) const {
    const auto lane = [&](int c, int k) {
      const int e = 3 * (k % 4) + c;
      return v_[e / 4][e % 4];
    };
    for (int c = 0; c < 3; ++c) {
      result[c] = Op::Apply(Op::Apply(lane(c, c + 1), lane(c, c + 3)),
                            Op::Apply(lane(c, c + 2), lane(c, c)));
    }
  }

 private:
  void Take(int v, const uint8_t* at, int count) {
    v_[v] = Op::Apply(v_[v], count == 4 ? Load<F32x4>(at) : LoadPart(at, count, Op::Start));
  }

  F32x4 v_[3] = {Op::Start, Op::Start, Op::Start};
};

// Four floats a pixel: P takes the first pixel of each pair, Q the second, lane c for channel c.
template <class Op>
class FourFloatWalk {
 public:
  void Row(const uint8_t* row, int width) {
    ptrdiff_t i = 0;
    for (; width - i >= 2; i += 2) {
      p_ = Op::Apply(p_, Load<F32x4>(row + 16 * i));
      q_ = Op::Apply(q_, Load<F32x4>(row + 16 * i + 16));
    }
    if (i < width) p_ = Op::Apply(p_, Load<F32x4>(row + 16 * i));
  }

  void Fold(float* result, int channels) const {
    const F32x4 r = Op::Apply(p_, q_);
    for (int c = 0; c < channels; ++c) result[c] = r[c];
  }

 private:
  F32x4 p_{Op::Start}, q_{Op::Start};
};

}  // namespace ovk::tone
