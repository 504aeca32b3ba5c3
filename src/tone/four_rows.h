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
    above_h_ = {};
    twoAbove_h_ = {};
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

  // Step t: lane i works pixel t - Lag * i of its row, where that is one. Lanes beyond either end
  // of their row pass on zero error.
  template <bool AllLanes>
  void Step(int64_t t) {
    // The errors at x + Reach of the rows above: the first lane's from the buffer, every other
    // lane's from the lane before it.
    Push(above_h_, Slide<3>(static_cast<F32x4>(Element(above_, t + Reach, width_)), own_[0]));
    if constexpr (TwoRowsAbove) {
      Push(twoAbove_h_,
           Slide<3>(static_cast<F32x4>(Element(twoAbove_, t + Reach, width_)), above_h_[Lag]));
    }
    const auto a = [&](int i) { return above_h_[Reach - i]; };
    const auto c = [&](int i) { return own_[-1 - i]; };
    F32x4 gathered;
    if constexpr (TwoRowsAbove) {
      gathered = GatherTwoRows<Method, F32x4>([&](int i) { return twoAbove_h_[Reach - i]; }, a, c);
    } else {
      gathered = GatherFloydSteinberg<Pair, F32x4>(a, c);
    }

    std::array<int64_t, 4> x{};
    std::array<int, 4> column{};
    std::array<bool, 4> active{};
    for (int i = 0; i < 4; ++i) {
      x[i] = t - Lag * i;
      active[i] = AllLanes || (x[i] >= 0 && x[i] < width_);
      column[i] = static_cast<int>(AllLanes ? x[i] : std::clamp<int64_t>(x[i], 0, width_ - 1));
    }
    // The lanes are put together in registers: stores and one wide load of them would stall.
    const auto sample = [&](int i) {
      return Pair::template Working<float>(LoadOne<Src>(SrcAt(i, column[i])));
    };
    const auto threshold = [&](int i) {
      return call_.template Threshold<float>(column[i], rowTerms_[i]);
    };
    F32x4 error;
    const I32x4 values =
        call_.Pixel(FourLanes(sample(0), sample(1), sample(2), sample(3)), gathered,
                    FourLanes(threshold(0), threshold(1), threshold(2), threshold(3)), error);
    if constexpr (!AllLanes) {
      error = error & As<F32x4>(FourLanes(-int32_t{active[0]}, -int32_t{active[1]},
                                          -int32_t{active[2]}, -int32_t{active[3]}));
    }
    own_[1] = own_[0];
    own_[0] = error;

    alignas(16) int32_t out[4];
    alignas(16) float errors[4];
    Store(reinterpret_cast<uint8_t*>(out), values);  // the lanes' own stores saturate them
    Store(reinterpret_cast<uint8_t*>(errors), error);
    for (int i = 0; i < 4; ++i) {
      if (!active[i]) continue;
      StoreOne<Dst>(dst_[i] + ptrdiff_t{column[i]} * stride_ * sizeof(Dst), out[i]);
    }
    // The last rows of the four go back to the buffer, behind the columns that are still read.
    if (active[3]) above_[column[3]] = errors[3];
    if (TwoRowsAbove && active[2]) twoAbove_[column[2]] = errors[2];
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
  std::array<F32x4, History> above_h_{}, twoAbove_h_{};  // newest first: columns x + Reach down
  std::array<F32x4, 2> own_{};                           // the errors of x - 1 and x - 2
};

}  // namespace ovk::tone
