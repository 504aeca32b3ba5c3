// The bit reductions in which each sample is quantised by itself: to the nearest level, and by
// ordered dither with the 4 x 4 Bayer matrix, with or without noise on its thresholds.
#pragma once

#include "frame/image.h"
#include "tone/sample_rows.h"
#include "tone/work_buffer.h"

namespace ovk::tone {

// Entry k / 15, not k / 16, so that they run from 0 to exactly 1.
constexpr float BayerThresholds4x4[4][4] = {
    {0 / 15.0f, 8 / 15.0f, 2 / 15.0f, 10 / 15.0f},
    {12 / 15.0f, 4 / 15.0f, 14 / 15.0f, 6 / 15.0f},
    {3 / 15.0f, 11 / 15.0f, 1 / 15.0f, 9 / 15.0f},
    {15 / 15.0f, 7 / 15.0f, 13 / 15.0f, 5 / 15.0f},
};

// Rows of the region, `y` from 0 at its top, with steps in bytes.
struct RegionRows {
  const uint8_t* src;
  int64_t srcStep;
  uint8_t* dst;
  int64_t dstStep;
  ImageSize size;

  const uint8_t* Src(int y) const { return src + y * srcStep; }
  uint8_t* Dst(int y) const { return dst + y * dstStep; }
};

// To the nearest of the levels 0, 1/L, ..., 1 on the unit scale. One single-precision operation a
// step; a remainder of exactly half a level stays below.
template <class Pair>
struct NearestLevel {
  explicit NearestLevel(int32_t intervals)
      : l(static_cast<float>(intervals)), c(1.0f / l), h(0.5f / l) {}

  template <class F>
  auto operator()(F working, F /*unused*/) const {
    const F x = Pair::FromFloat ? working : working * Lanes<F>(UnitScale);
    F q = ToFloat(Truncate(Lanes<F>(l) * x)) * Lanes<F>(c);
    q = Choose(Lanes<F>(h) < x - q, q + Lanes<F>(c), q);
    return Truncate(q * Lanes<F>(Pair::DstTop)) - Pair::DstOffset;  // saturated by the store
  }

  static constexpr float UnitScale = 1.0f / Pair::Top;  // the single nearest to 1/255 or 1/65535
  float l, c, h;
};

// Up to the next level where the remainder above the lower one exceeds the threshold, strictly.
template <class Pair, bool RoundsLevels>
struct ThresholdLevel {
  template <class F>
  auto operator()(F x, F threshold) const {
    F q = ToFloat(Truncate(x * Lanes<F>(steps.inverse))) * Lanes<F>(steps.step);
    q = Choose(threshold < x - q, q + Lanes<F>(steps.step), q);
    return Pair::template Sample<RoundsLevels>(q);
  }

  LevelSteps steps;
};

template <class Pair, Layout L>
void ReduceNearest(const RegionRows& rows, int32_t intervals) {
  const NearestLevel<Pair> quantise(intervals);
  const auto none = [](int) { return F32x4(0.0f); };
  for (int y = 0; y < rows.size.height; ++y) {
    SampleRow<Pair, L>::Run(rows.Src(y), rows.Dst(y), rows.size.width, quantise, none);
  }
}

// One row: the thresholds of matrix row `rowPhase`, each entry times the level step.
template <class Pair, Layout L>
void BayerDitherRow(const uint8_t* src, uint8_t* dst, int width, int rowPhase, LevelSteps steps) {
  const float* entries = BayerThresholds4x4[rowPhase];
  const F32x4 thresholds =
      FourLanes(entries[0], entries[1], entries[2], entries[3]) * F32x4(steps.step);
  SampleRow<Pair, L>::Run(src, dst, width, ThresholdLevel<Pair, false>{steps},
                          [thresholds](int) { return thresholds; });
}

// One row with noise: (B + T) x s, the matrix entry plus a noise offset, both in level steps. The
// four-channel kernels truncate their levels; the others round them.
template <class Pair, Layout L>
void BayerNoiseDitherRow(const uint8_t* src, uint8_t* dst, int width, const NoiseTables& tables,
                         uint32_t rowIndex, LevelSteps steps) {
  const float* entries = BayerThresholds4x4[rowIndex % 4];
  const uint32_t rowTerm = 2 * rowIndex;
  const auto thresholds = [&](int x) {
    const auto at = [&](int i) {
      return (entries[i] + tables.At(static_cast<uint32_t>(x + i), rowTerm)) * steps.step;
    };
    return FourLanes(at(0), at(1), at(2), at(3));
  };
  SampleRow<Pair, L>::Run(src, dst, width, ThresholdLevel<Pair, L != Layout::C4>{steps},
                          thresholds);
}

template <class Pair, Layout L>
void ReduceBayer(const RegionRows& rows, int32_t intervals) {
  const LevelSteps steps = Pair::Steps(intervals);
  for (int y = 0; y < rows.size.height; ++y) {
    BayerDitherRow<Pair, L>(rows.Src(y), rows.Dst(y), rows.size.width, y % 4, steps);
  }
}

template <class Pair, Layout L>
void ReduceBayerNoise(const RegionRows& rows, int32_t intervals, uint32_t noise, uint8_t* base) {
  const LevelSteps steps = Pair::Steps(intervals);
  const float amplitude = static_cast<float>(noise) / 100.0f;
  const NoiseTables tables = BuildNoiseTables(base, -amplitude, amplitude);
  for (int y = 0; y < rows.size.height; ++y) {
    BayerNoiseDitherRow<Pair, L>(rows.Src(y), rows.Dst(y), rows.size.width, tables,
                                 static_cast<uint32_t>(y), steps);
  }
}

}  // namespace ovk::tone
