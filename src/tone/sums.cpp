#include "tone/sums.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "simd/convert.h"
#include "tone/walks.h"

namespace ovk::tone {
namespace {

// The lanes of a run: a block is `Samples` vectors, after which the channels line up again, and
// each lane takes one sample a block. Samples after the last whole block go to per-channel totals.
template <class T, int Samples>
struct SumLanes {
  using Wide = std::conditional_t<sizeof(T) == 1, U16x8, I32x4>;
  static constexpr int PerVector = 16 / sizeof(T);
  static constexpr int BlockSamples = Samples * PerVector;

  std::array<Wide, 2 * Samples> lanes{};  // lane l of accumulator a: sample 8a + l or 4a + l
  std::array<int32_t, Samples> rest{};
};

// Adds `pixels` pixels from `at` to the lanes, and returns the address after them.
template <class T, int Samples>
const uint8_t* SumRun(const uint8_t* at, int64_t pixels, SumLanes<T, Samples>& sum) {
  using L = SumLanes<T, Samples>;
  using Wide = typename L::Wide;
  const int64_t samples = pixels * Samples;
  int64_t i = 0;
  for (; samples - i >= L::BlockSamples; i += L::BlockSamples) {
    for (int v = 0; v < Samples; ++v) {
      const auto halves = Widen(Load<Vec<T>>(at + (i + v * L::PerVector) * sizeof(T)));
      sum.lanes[2 * v] = sum.lanes[2 * v] + As<Wide>(halves[0]);
      sum.lanes[2 * v + 1] = sum.lanes[2 * v + 1] + As<Wide>(halves[1]);
    }
  }
  for (; i < samples; ++i)
    sum.rest[static_cast<size_t>(i % Samples)] += Load<T>(at + i * sizeof(T));
  return at + samples * ptrdiff_t{sizeof(T)};
}

// The 16-bit runs; four-channel pixels serve the AC4 sums too.
constexpr auto SumRun16s = SumRun<int16_t, 1>;
constexpr auto SumRun16sC3 = SumRun<int16_t, 3>;
constexpr auto SumRun16sC4 = SumRun<int16_t, 4>;

// How many pixels the lanes take before they move into the totals. A 16-bit lane takes one 8-bit
// sample of every 16 pixels, and 256 x 255 fits it. The 32-bit lanes of the large 16-bit regime
// move every SumChunk16s pixels, whose sum in one channel lies within +-2^30; in the small regime
// they hold every sample of the call.
constexpr int64_t ByteLanePixels = 4096;
constexpr int64_t SumChunk16s = 32768;

static_assert(255 * SmallSumLimit8u <= INT32_MAX);
static_assert(32768 * SmallSumLimit16s <= -int64_t{INT32_MIN});

// When a sum writes its results: once, after the last row; or zeros before the first row and the
// sums so far after every row, as the large 8-bit regime does.
enum class Writes { Once, EveryRow };

// How a sum keeps its channel totals: their type, how many pixels the lanes take before they move
// into them, and when the results are written.
template <class TotalType, int64_t LanePixelCount, Writes When>
struct Regime {
  using Total = TotalType;
  static constexpr int64_t LanePixels = LanePixelCount;
  static constexpr Writes Results = When;
};

// The 8-bit sums keep 32-bit totals up to SmallSumLimit8u pixels. Past it they keep 64-bit ones,
// so that even a row of more than that many pixels stays exact, and write them after every row.
using SmallByteSum = Regime<int32_t, ByteLanePixels, Writes::Once>;
using LargeByteSum = Regime<int64_t, ByteLanePixels, Writes::EveryRow>;
using ByteSum = Regime<int64_t, ByteLanePixels, Writes::Once>;  // one channel, in every size

// The 16-bit sums: up to SmallSumLimit16s pixels the lanes hold the whole call; past it they move
// into 64-bit totals every SumChunk16s pixels.
using SmallShortSum = Regime<int32_t, SmallSumLimit16s, Writes::Once>;
using LargeShortSum = Regime<int64_t, SumChunk16s, Writes::Once>;

// Channel totals fed by a run through lanes that move into them every R::LanePixels pixels, across
// rows, and whenever the totals are written.
template <class T, int Samples, auto Run, class R>
class IntegerSum {
  using L = SumLanes<T, Samples>;

 public:
  static constexpr Writes Results = R::Results;

  void Add(const uint8_t* row, int64_t pixels) {
    while (pixels > 0) {
      const int64_t run = std::min(pixels, room_);
      row = Run(row, run, lanes_);
      pixels -= run;
      room_ -= run;
      if (room_ == 0) Flush();
    }
  }

  void Write(double* sums, int channels) {
    Flush();
    for (int c = 0; c < channels; ++c) sums[c] = static_cast<double>(totals_[c]);
  }

 private:
  void Flush() {
    constexpr int Lanes = L::Wide::Lanes;
    for (size_t a = 0; a < lanes_.lanes.size(); ++a) {
      for (int l = 0; l < Lanes; ++l) totals_[(a * Lanes + l) % Samples] += lanes_.lanes[a][l];
    }
    for (int c = 0; c < Samples; ++c) totals_[c] += lanes_.rest[c];
    lanes_ = {};
    room_ = R::LanePixels;
  }

  L lanes_;
  std::array<typename R::Total, Samples> totals_{};
  int64_t room_ = R::LanePixels;
};

template <class Sum, class T>
void SumRows(const T* src, int srcStep, int width, int height, double* pSum, int summed) {
  constexpr bool EveryRow = Sum::Results == Writes::EveryRow;
  Sum sum;
  if (EveryRow) sum.Write(pSum, summed);
  for (int y = 0; y < height; ++y) {
    sum.Add(RowOf(src, srcStep, y), width);
    if (EveryRow) sum.Write(pSum, summed);
  }
  if (!EveryRow) sum.Write(pSum, summed);
}

// A sum in two regimes, chosen once per call by the pixel count.
template <class T, int Samples, int Summed, auto Run, int64_t SmallLimit, class Small, class Large>
void SumIntegers(const T* src, int srcStep, int width, int height, double* pSum) {
  if (IsSmallSum(width, height, SmallLimit)) {
    SumRows<IntegerSum<T, Samples, Run, Small>>(src, srcStep, width, height, pSum, Summed);
  } else {
    SumRows<IntegerSum<T, Samples, Run, Large>>(src, srcStep, width, height, pSum, Summed);
  }
}

template <int Samples, int Summed>
constexpr auto SumBytes = SumIntegers<uint8_t, Samples, Summed, SumRun<uint8_t, Samples>,
                                      SmallSumLimit8u, SmallByteSum, LargeByteSum>;
template <int Samples, int Summed, auto Run>
constexpr auto SumShorts =
    SumIntegers<int16_t, Samples, Summed, Run, SmallSumLimit16s, SmallShortSum, LargeShortSum>;

// Three channels in twelve lanes, as the extremum walk lays them, folded at every row's end.
void SumRowC3(const uint8_t* row, int width, long double* totals) {
  F32x4 v[3] = {0.0f, 0.0f, 0.0f};
  const auto add = [&](int k, const uint8_t* at, int count) {
    v[k] = v[k] + (count == 4 ? Load<F32x4>(at) : LoadPart(at, count, 0.0f));
  };
  ptrdiff_t i = 0;
  for (; width - i >= 4; i += 4) {
    for (int k = 0; k < 3; ++k) add(k, row + 12 * i + 16 * k, 4);
  }
  const uint8_t* rest = row + 12 * i;
  const int left = 3 * static_cast<int>(width - i);  // floats, 0 to 9
  for (int k = 0; k < 3 && 4 * k < left; ++k) add(k, rest + 16 * k, std::min(4, left - 4 * k));
  const auto lane = [&](int c, int k) {
    const int e = 3 * (k % 4) + c;
    return v[e / 4][e % 4];
  };
  for (int c = 0; c < 3; ++c) {
    totals[c] += (lane(c, c + 1) + lane(c, c + 3)) + (lane(c, c + 2) + lane(c, c));
  }
}

// Four floats a pixel, in pairs: P takes the first, Q the second and an odd last pixel goes to P.
void SumRowFourFloats(const uint8_t* row, int width, long double* totals, int channels) {
  F32x4 p(0.0f), q(0.0f);
  ptrdiff_t i = 0;
  for (; width - i >= 2; i += 2) {
    p = p + Load<F32x4>(row + 16 * i);
    q = q + Load<F32x4>(row + 16 * i + 16);
  }
  if (i < width) p = p + Load<F32x4>(row + 16 * i);
  const F32x4 rowTotal = p + q;
  for (int c = 0; c < channels; ++c) totals[c] += rowTotal[c];
}

template <int Channels, class RowSum>
void SumFloats(const float* src, int srcStep, int width, int height, double* pSum,
               const RowSum& rowSum) {
  long double totals[4] = {};
  for (int y = 0; y < height; ++y) rowSum(RowOf(src, srcStep, y), width, totals);
  for (int c = 0; c < Channels; ++c) pSum[c] = static_cast<double>(totals[c]);
}

}  // namespace

void ImageSum8uKernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  using Sum = IntegerSum<uint8_t, 1, SumRun<uint8_t, 1>, ByteSum>;
  SumRows<Sum>(src, srcStep, width, height, pSum, 1);
}
void ImageSum8uC3Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumBytes<3, 3>(src, srcStep, width, height, pSum);
}
void ImageSum8uC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumBytes<4, 4>(src, srcStep, width, height, pSum);
}
void ImageSum8uAC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumBytes<4, 3>(src, srcStep, width, height, pSum);
}
void ImageSum16sKernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumShorts<1, 1, SumRun16s>(src, srcStep, width, height, pSum);
}
void ImageSum16sC3Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumShorts<3, 3, SumRun16sC3>(src, srcStep, width, height, pSum);
}
void ImageSum16sC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumShorts<4, 4, SumRun16sC4>(src, srcStep, width, height, pSum);
}
void ImageSum16sAC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumShorts<4, 3, SumRun16sC4>(src, srcStep, width, height, pSum);
}

void ImageSum32fC3Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<3>(src, srcStep, width, height, pSum, SumRowC3);
}
void ImageSum32fC4Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<4>(src, srcStep, width, height, pSum,
               [](auto row, int count, auto totals) { SumRowFourFloats(row, count, totals, 4); });
}
void ImageSum32fAC4Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<3>(src, srcStep, width, height, pSum,
               [](auto row, int count, auto totals) { SumRowFourFloats(row, count, totals, 3); });
}

}  // namespace ovk::tone
