#include <cfloat>
#include <cmath>
#include <limits>

#include "support/samples.h"
#include "tone/statistics.h"

namespace ovk::test {
namespace {

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

Planes<> Linear(ImageSize size, const std::vector<float>& samples) {
  return Apply<uint8_t, float>("ovkiToneMapLinear_32f8u_C1R", size, {samples});
}

Planes<> Mean(ImageSize size, const std::vector<float>& samples) {
  return Apply<uint8_t, float>("ovkiToneMapMean_32f8u_C1R", size, {samples});
}

TEST(ToneMap, ScalesTheMaximumOrTwiceTheMeanTo255) {
  EXPECT_EQ(Linear({4, 1}, {0, 0.5f, 1, 2}), (Planes<>{{0, 63, 127, 255}}));
  EXPECT_EQ(Linear({2, 1}, {-1, 4}), (Planes<>{{0, 255}}));
  EXPECT_EQ(Mean({4, 1}, {1, 1, 1, 5}), (Planes<>{{63, 63, 63, 255}}));
}

// Products of 2^31 and more, +infinity among them, once came out black.
TEST(ToneMap, HugeProductsGiveWhiteAndNanGivesBlack) {
  const float tiny = 2e-38f;  // a maximum whose scale overflows to +infinity
  EXPECT_EQ(Linear({4, 1}, {tiny, tiny / 2, -tiny, Nan}), (Planes<>{{255, 255, 0, 0}}));
  // A mean of a few units against a sample of 1e8.
  const Planes<> mapped = Mean({3, 1}, {1e8f, -99999992.0f, 1});
  EXPECT_EQ(mapped[0][0], 255);
  EXPECT_EQ(mapped[0][1], 0);
}

TEST(ToneMap, EmptyStatistics) {
  // A negative statistic: nothing written.
  const auto refused = [](auto map, std::vector<float> samples) {
    std::vector<uint8_t> dst(samples.size(), Unwritten);
    const int width = static_cast<int>(samples.size());
    EXPECT_EQ(map(samples.data(), 0, dst.data(), 0, {width, 1}), StatusNoOperation);
    EXPECT_EQ(dst, std::vector<uint8_t>(samples.size(), Unwritten));
  };
  refused(ovkiToneMapLinear_32f8u_C1R, {-1, -2});
  refused(ovkiToneMapLinear_32f8u_C1R, {-INFINITY});
  refused(ovkiToneMapMean_32f8u_C1R, {5, -6});
  // Zero, tiny or NaN: filled with 0.
  EXPECT_EQ(Linear({2, 1}, {0, 1e-39f}), (Planes<>{{0, 0}}));
  EXPECT_EQ(Mean({2, 1}, {5e-39f, 0}), (Planes<>{{0, 0}}));
  // Sample 6 of the last block of eight is the one NaN that survives into the maximum.
  std::vector<float> eight(8, 1.0f);
  eight[6] = Nan;
  EXPECT_EQ(Linear({8, 1}, eight), Planes<>(1, std::vector<uint8_t>(8, 0)));
  eight[6] = 1, eight[5] = Nan;
  EXPECT_EQ(Linear({8, 1}, eight), (Planes<>{{255, 255, 255, 255, 255, 0, 255, 255}}));
  // An infinite maximum makes the scale 0.
  EXPECT_EQ(Linear({2, 1}, {INFINITY, 1}), (Planes<>{{0, 0}}));
}

TEST(ToneMap, InPlaceAndAtEveryAlignment) {
  std::vector<float> samples;
  for (int i = 0; i < 40; ++i) samples.push_back(static_cast<float>(i % 13) + 0.25f);
  for (const int width : {6, 7, 15, 16, 17, 33, 40}) {
    const std::vector<float> row(samples.begin(), samples.begin() + width);
    const std::vector<uint8_t> expected = Linear({width, 1}, row)[0];
    std::vector<float> memory(width + 8);
    for (int skew = 0; skew < 16; ++skew) {
      std::vector<uint8_t> bytes(width + 16);
      EXPECT_EQ(ovkiToneMapLinear_32f8u_C1R(row.data(), 0, bytes.data() + skew, 0, {width, 1}),
                StatusOk);
      EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + skew, bytes.begin() + skew + width), expected);
    }
    // In place, and starting a little before the source row.
    for (const int before : {0, 5}) {
      std::copy(row.begin(), row.end(), memory.begin() + 2);
      auto* bytes = reinterpret_cast<uint8_t*>(memory.data() + 2) - before;
      EXPECT_EQ(ovkiToneMapLinear_32f8u_C1R(memory.data() + 2, 0, bytes, 0, {width, 1}), StatusOk);
      EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + width), expected) << width << " " << before;
    }
  }
  // Starting inside the source row, each sample is read before its byte is written: the byte of
  // pixel 0 lands in the last byte of its own float, that of pixel 1 in the first of its own.
  alignas(16) float overlapping[8] = {2, 1, 1, 1, 1, 1, 1, 1};
  auto* inside = reinterpret_cast<uint8_t*>(overlapping) + 3;
  EXPECT_EQ(ovkiToneMapLinear_32f8u_C1R(overlapping, 0, inside, 0, {2, 1}), StatusOk);
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[1], 127);
}

using tone::ImageMax32f;
using tone::ImageMean32f;
using tone::ImageSum32f;
using tone::SumHintAccurate;
using tone::SumHintFast;

TEST(ImageStatistics, Checks) {
  float max = 7, sample = 1;
  double sum = 7;
  EXPECT_EQ(ImageMax32f(nullptr, 4, {1, 1}, &max), StatusNullPointer);
  EXPECT_EQ(ImageMax32f(&sample, 4, {1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ImageMax32f(&sample, 4, {0, 1}, &max), StatusBadSize);
  EXPECT_EQ(ImageSum32f(&sample, 4, {1, -1}, &sum, 1), StatusBadSize);
  EXPECT_EQ(ImageMean32f(&sample, 4, {1, 1}, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ImageMean32f(nullptr, 4, {1, 1}, &sum, 1), StatusNullPointer);
  EXPECT_EQ(max, 7);
  EXPECT_EQ(sum, 7);
}

TEST(ImageStatistics, MaximumLanes) {
  float max = 0;
  const float nan = Nan;
  EXPECT_EQ(ImageMax32f(&nan, 4, {1, 1}, &max), StatusOk);
  EXPECT_EQ(max, -FLT_MAX);  // the NaN gives way to the other vector
  const float negative[3] = {-INFINITY, -INFINITY, -INFINITY};
  ImageMax32f(negative, 12, {3, 1}, &max);
  EXPECT_EQ(max, -FLT_MAX);
  // Equal values give the second operand: the fold takes lane 1 first, then lane 0.
  alignas(16) const float zeros[2] = {-0.0f, 0.0f};
  ImageMax32f(zeros, 8, {2, 1}, &max);
  EXPECT_TRUE(max == 0 && std::signbit(max));
}

TEST(ImageStatistics, FastAndAccurateSums) {
  alignas(16) float big[8];
  std::fill(big, big + 8, 2e38f);
  double sum = 0;
  EXPECT_EQ(ImageSum32f(big, 32, {8, 1}, &sum, 1), StatusOk);
  EXPECT_EQ(sum, INFINITY);  // samples 0 and 4 meet in single precision
  ImageSum32f(big, 32, {8, 1}, &sum, SumHintAccurate);
  EXPECT_EQ(sum, 8 * double{2e38f});
  for (const int32_t hint : {0, 3, -1}) {
    ImageSum32f(big, 32, {2, 1}, &sum, hint);
    EXPECT_EQ(sum, 2 * double{2e38f});  // two samples reach the running total apart
  }
}

// Counts of 2^31 pixels and more once went negative.
TEST(ImageStatistics, MeanOfMoreThan2To31Pixels) {
  std::vector<float> row(1 << 16, 0.5f);
  double mean = 0;
  EXPECT_EQ(ImageMean32f(row.data(), 0, {1 << 16, 1 << 15}, &mean, SumHintFast), StatusOk);
  EXPECT_EQ(mean, 0.5);
}

}  // namespace
}  // namespace ovk::test
