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
    q = Select(Lanes<F>(h) < x - q, q + Lanes<F>(c), q);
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
    q = Select(threshold < x - q, q + Lanes<F>(steps.step), q);
    return Pair::template Sample<RoundsLevels>(q);
  }

  LevelSteps steps;
};

// The driver of the nearest level.
template <class Pair, Layout L>
Status ReduceNearest(const RegionRows& rows, int32_t intervals) {
  const NearestLevel<Pair> quantise(intervals);
  const auto none = [](int) { return F32x4(0.0f); };
  for (int y = 0; y < rows.size.height; ++y) {
    SampleRow<Pair, L>::Run(rows.Src(y), rows.Dst(y), rows.size.width, quantise, none);
  }
  return StatusOk;
}

// AC4 rows with byte destinations write their groups of four pixels past the cache, the fourth
// bytes masked out; with noise, only those from 8u and 16u sources do. Their kernels end with a
// store fence where they made such a store.
template <class Pair, Layout L, bool Noise>
constexpr StoreMode BayerStores = L == Layout::AC4 && sizeof(typename Pair::Dst) == 1 &&
                                          (!Noise || std::is_same_v<typename Pair::Src, uint8_t> ||
                                           std::is_same_v<typename Pair::Src, uint16_t>)
                                      ? StoreMode::StreamingMasked
                                      : StoreMode::Cached;

// One row: the thresholds of matrix row `rowPhase`, each entry times the level step.
template <class Pair, Layout L>
void BayerDitherRow(const uint8_t* src, uint8_t* dst, int width, int rowPhase, LevelSteps steps) {
  const float* entries = BayerThresholds4x4[rowPhase];
  const F32x4 thresholds =
      FourLanes(entries[0], entries[1], entries[2], entries[3]) * F32x4(steps.step);
  const bool streamed = SampleRow<Pair, L>::template Run<BayerStores<Pair, L, false>>(
      src, dst, width, ThresholdLevel<Pair, false>{steps},
      [thresholds](int) { return thresholds; });
  if (streamed) StoreFence();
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
  const bool streamed = SampleRow<Pair, L>::template Run<BayerStores<Pair, L, true>>(
      src, dst, width, ThresholdLevel<Pair, L != Layout::C4>{steps}, thresholds);
  if (streamed) StoreFence();
}

// The drivers of ordered dither, without noise and with it; the latter build their tables in the
// caller's buffer.
template <class Pair, Layout L>
Status ReduceBayer(const RegionRows& rows, int32_t intervals) {
  const LevelSteps steps = Pair::Steps(intervals);
  for (int y = 0; y < rows.size.height; ++y) {
    BayerDitherRow<Pair, L>(rows.Src(y), rows.Dst(y), rows.size.width, y % 4, steps);
  }
  return StatusOk;
}

template <class Pair, Layout L>
Status ReduceBayerNoise(const RegionRows& rows, int32_t intervals, uint32_t noise, void* buffer) {
  if (buffer == nullptr) return StatusNullPointer;
  const LevelSteps steps = Pair::Steps(intervals);
  const float amplitude = static_cast<float>(noise) / 100.0f;
  const NoiseTables tables = BuildNoiseTables(AlignWorkBuffer(buffer), -amplitude, amplitude);
  for (int y = 0; y < rows.size.height; ++y) {
    BayerNoiseDitherRow<Pair, L>(rows.Src(y), rows.Dst(y), rows.size.width, tables,
                                 static_cast<uint32_t>(y), steps);
  }
  return StatusOk;
}

// The row kernels by name: for each type pair a one-channel kernel, a three-channel one (C3 or
// AC4, as its layout says) and a four-channel one, without noise and with it.
template <Layout L>
concept ThreeOfFour = L == Layout::C3 || L == Layout::AC4;

inline constexpr auto BayerDither8uC1Row = BayerDitherRow<Pair8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither8uC3Row = BayerDitherRow<Pair8u, L>;
inline constexpr auto BayerDither8uC4Row = BayerDitherRow<Pair8u, Layout::C4>;
inline constexpr auto BayerDither16uC1Row = BayerDitherRow<Pair16u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither16uC3Row = BayerDitherRow<Pair16u, L>;
inline constexpr auto BayerDither16uC4Row = BayerDitherRow<Pair16u, Layout::C4>;
inline constexpr auto BayerDither16sC1Row = BayerDitherRow<Pair16s, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither16sC3Row = BayerDitherRow<Pair16s, L>;
inline constexpr auto BayerDither16sC4Row = BayerDitherRow<Pair16s, Layout::C4>;
inline constexpr auto BayerDither16u8uC1Row = BayerDitherRow<Pair16u8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither16u8uC3Row = BayerDitherRow<Pair16u8u, L>;
inline constexpr auto BayerDither16u8uC4Row = BayerDitherRow<Pair16u8u, Layout::C4>;
inline constexpr auto BayerDither16s8uC1Row = BayerDitherRow<Pair16s8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither16s8uC3Row = BayerDitherRow<Pair16s8u, L>;
inline constexpr auto BayerDither16s8uC4Row = BayerDitherRow<Pair16s8u, Layout::C4>;
inline constexpr auto BayerDither32f8uC1Row = BayerDitherRow<Pair32f8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither32f8uC3Row = BayerDitherRow<Pair32f8u, L>;
inline constexpr auto BayerDither32f8uC4Row = BayerDitherRow<Pair32f8u, Layout::C4>;
inline constexpr auto BayerDither32f16uC1Row = BayerDitherRow<Pair32f16u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither32f16uC3Row = BayerDitherRow<Pair32f16u, L>;
inline constexpr auto BayerDither32f16uC4Row = BayerDitherRow<Pair32f16u, Layout::C4>;
inline constexpr auto BayerDither32f16sC1Row = BayerDitherRow<Pair32f16s, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerDither32f16sC3Row = BayerDitherRow<Pair32f16s, L>;
inline constexpr auto BayerDither32f16sC4Row = BayerDitherRow<Pair32f16s, Layout::C4>;

inline constexpr auto BayerNoiseDither8uC1Row = BayerNoiseDitherRow<Pair8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither8uC3Row = BayerNoiseDitherRow<Pair8u, L>;
inline constexpr auto BayerNoiseDither8uC4Row = BayerNoiseDitherRow<Pair8u, Layout::C4>;
inline constexpr auto BayerNoiseDither16uC1Row = BayerNoiseDitherRow<Pair16u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither16uC3Row = BayerNoiseDitherRow<Pair16u, L>;
inline constexpr auto BayerNoiseDither16uC4Row = BayerNoiseDitherRow<Pair16u, Layout::C4>;
inline constexpr auto BayerNoiseDither16sC1Row = BayerNoiseDitherRow<Pair16s, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither16sC3Row = BayerNoiseDitherRow<Pair16s, L>;
inline constexpr auto BayerNoiseDither16sC4Row = BayerNoiseDitherRow<Pair16s, Layout::C4>;
inline constexpr auto BayerNoiseDither16u8uC1Row = BayerNoiseDitherRow<Pair16u8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither16u8uC3Row = BayerNoiseDitherRow<Pair16u8u, L>;
inline constexpr auto BayerNoiseDither16u8uC4Row = BayerNoiseDitherRow<Pair16u8u, Layout::C4>;
inline constexpr auto BayerNoiseDither16s8uC1Row = BayerNoiseDitherRow<Pair16s8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither16s8uC3Row = BayerNoiseDitherRow<Pair16s8u, L>;
inline constexpr auto BayerNoiseDither16s8uC4Row = BayerNoiseDitherRow<Pair16s8u, Layout::C4>;
inline constexpr auto BayerNoiseDither32f8uC1Row = BayerNoiseDitherRow<Pair32f8u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither32f8uC3Row = BayerNoiseDitherRow<Pair32f8u, L>;
inline constexpr auto BayerNoiseDither32f8uC4Row = BayerNoiseDitherRow<Pair32f8u, Layout::C4>;
inline constexpr auto BayerNoiseDither32f16uC1Row = BayerNoiseDitherRow<Pair32f16u, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither32f16uC3Row = BayerNoiseDitherRow<Pair32f16u, L>;
inline constexpr auto BayerNoiseDither32f16uC4Row = BayerNoiseDitherRow<Pair32f16u, Layout::C4>;
inline constexpr auto BayerNoiseDither32f16sC1Row = BayerNoiseDitherRow<Pair32f16s, Layout::C1>;
template <Layout L>
requires ThreeOfFour<L>
inline constexpr auto BayerNoiseDither32f16sC3Row = BayerNoiseDitherRow<Pair32f16s, L>;
inline constexpr auto BayerNoiseDither32f16sC4Row = BayerNoiseDitherRow<Pair32f16s, Layout::C4>;
}  // namespace ovk::tone
