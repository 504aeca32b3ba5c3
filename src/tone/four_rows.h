// Error diffusion of four rows at once, one row to a lane. A pixel needs the errors of pixels up to
// `Reach` columns to its right in the row above, so each lane lags the one before it by Reach + 1
// pixels; the errors pass from lane to lane in registers, and only the last rows of the four go
// back to the error rows in the buffer, where the first lanes of the next four rows find them.
#pragma once

#include "tone/error_diffusion.h"

namespace ovk::tone {

// The rows two above (Jarvis-Judice-Ninke and Stucki) and above the four, at the element of pixel
// 0; they become the rows above the next four.
template <class Pair, class Method, bool Noise>
class FourRows {
  using Src = typename Pair::Src;
  using Dst = typename Pair::Dst;
  static constexpr bool TwoRowsAbove = Method::Rows == 3;
  static constexpr int Reach = Method::Border;
  static constexpr int Lag = Reach + 1;
  static constexpr int History = 2 * Reach + 1;  // columns x - Reach ... x + Reach of a row above

 public:
  FourRows(const Diffusion<Pair, Method, Noise>& call, float* twoAbove, float* above, int width)
      : call_(call), twoAbove_(twoAbove), above_(above), width_(width) {}

  // Rows y ... y + 3 of one channel, whose first samples are src[i] and dst[i].
  void Run(const std::array<const uint8_t*, 4>& src, const std::array<uint8_t*, 4>& dst, uint32_t y,
           int pixelStride) {
    src_ = src, dst_ = dst, stride_ = pixelStride;
    for (int i = 0; i < 4; ++i) rowTerms_[i] = 2 * (y + static_cast<uint32_t>(i));
    aboveLanes_ = {};
    twoAboveLanes_ = {};
    own_ = {};
    // The first steps only bring the rows above into the lanes: every lane is still left of its
    // row.
    int64_t t = 1 - History;
    for (; t < std::min(3 * Lag, width_); ++t) Step<false>(t);
    for (; t < width_; ++t) Step<true>(t);
    for (; t < int64_t{width_} + 3 * Lag; ++t) Step<false>(t);
  }

 private:
  // Element p of a row above, zero beyond its border elements.
  static float Element(const float* row, int64_t p, int width) {
    return p < width + Reach ? row[p] : 0.0f;
  }

  template <class V, size_t N>
  static void Push(std::array<V, N>& history, V newest) {
    for (size_t k = N - 1; k > 0; --k) history[k] = history[k - 1];
    history[0] = newest;
  }

  // Where the lanes are at one step; a lane outside its row reads its nearest pixel.
  struct LaneColumns {
    std::array<int, 4> column;
    std::array<bool, 4> active;
  };

  // Step t: lane i works pixel t - Lag * i of its row, where that is one. Lanes beyond either end
  // of their row pass on zero error.
  template <bool AllLanes>
  void Step(int64_t t) {
    const F32x4 gathered = Gather(t);
    LaneColumns lanes{};
    for (int i = 0; i < 4; ++i) {
      const int64_t x = t - Lag * i;
      lanes.active[i] = AllLanes || (x >= 0 && x < width_);
      lanes.column[i] = static_cast<int>(AllLanes ? x : std::clamp<int64_t>(x, 0, width_ - 1));
    }
    // The lanes are put together in registers: stores and one wide load of them would stall.
    const auto sample = [&](int i) {
      return Pair::template Working<float>(LoadOne<Src>(SrcAt(i, lanes.column[i])));
    };
    const auto threshold = [&](int i) {
      return call_.template Threshold<float>(lanes.column[i], rowTerms_[i]);
    };
    F32x4 error;
    const I32x4 values =
        call_.Pixel(FourLanes(sample(0), sample(1), sample(2), sample(3)), gathered,
                    FourLanes(threshold(0), threshold(1), threshold(2), threshold(3)), error);
    if constexpr (!AllLanes) {
      const auto on = [&](int i) { return -int32_t{lanes.active[i]}; };
      error = error & As<F32x4>(FourLanes(on(0), on(1), on(2), on(3)));
    }
    own_[1] = own_[0];
    own_[0] = error;
    Write(lanes, values, error);
  }

  // The error that reaches each lane's pixel. The errors at x + Reach of the rows above come from
  // the buffer for the first lane, and from the lane before it for every other.
  F32x4 Gather(int64_t t) {
    const auto first = [&](const float* row) {
      return static_cast<F32x4>(Element(row, t + Reach, width_));
    };
    Push(aboveLanes_, Slide<3>(first(above_), own_[0]));
    const auto a = [&](int i) { return aboveLanes_[Reach - i]; };
    const auto c = [&](int i) { return own_[-1 - i]; };
    if constexpr (TwoRowsAbove) {
      Push(twoAboveLanes_, Slide<3>(first(twoAbove_), aboveLanes_[Lag]));
      return GatherTwoRows<Method, F32x4>([&](int i) { return twoAboveLanes_[Reach - i]; }, a, c);
    } else {
      return GatherFloydSteinberg<Pair, F32x4>(a, c);
    }
  }

  void Write(const LaneColumns& lanes, I32x4 values, F32x4 error) {
    alignas(16) int32_t out[4];
    alignas(16) float errors[4];
    Store(reinterpret_cast<uint8_t*>(out), values);  // the lanes' own stores saturate them
    Store(reinterpret_cast<uint8_t*>(errors), error);
    for (int i = 0; i < 4; ++i) {
      if (!lanes.active[i]) continue;
      StoreOne<Dst>(dst_[i] + ptrdiff_t{lanes.column[i]} * stride_ * sizeof(Dst), out[i]);
    }
    // The last rows of the four go back to the buffer, behind the columns that are still read.
    if (lanes.active[3]) above_[lanes.column[3]] = errors[3];
    if (TwoRowsAbove && lanes.active[2]) twoAbove_[lanes.column[2]] = errors[2];
  }

  const uint8_t* SrcAt(int lane, int column) const {
    return src_[lane] + ptrdiff_t{column} * stride_ * sizeof(Src);
  }

  const Diffusion<Pair, Method, Noise>& call_;
  float* twoAbove_;
  float* above_;
  int width_;
  std::array<const uint8_t*, 4> src_{};
  std::array<uint8_t*, 4> dst_{};
  int stride_ = 1;
  std::array<uint32_t, 4> rowTerms_{};
  std::array<F32x4, History> aboveLanes_{},
      twoAboveLanes_{};         // newest first: columns x + Reach down
  std::array<F32x4, 2> own_{};  // the errors of x - 1 and x - 2
};

}  // namespace ovk::tone
