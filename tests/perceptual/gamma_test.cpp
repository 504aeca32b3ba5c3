#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "perceptual/gamma_arrays.h"
#include "perceptual/gamma_tables.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

// The rule of the tables, with the standard power function in place of the compiler's own.
template <class T>
T EntryByRule(bool forward, int index) {
  constexpr double Full = std::numeric_limits<T>::max();
  const double v = index / Full;
  const double c = forward ? (v < 0.018 ? 4.5 * v : 1.099 * std::pow(v, 0.45) - 0.099)
                           : (v < 0.0812 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1 / 0.45));
  return static_cast<T>(std::nearbyint(static_cast<float>(Full * c)));
}

TEST(GammaTables, FollowTheirRule) {
  const auto expectRule = [](const auto& table, bool forward) {
    using T = std::decay_t<decltype(table[0])>;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
      ASSERT_EQ(table[i], EntryByRule<T>(forward, i)) << sizeof(T) << " bytes, entry " << i;
    }
  };
  expectRule(GammaFwdTable8, true);
  expectRule(GammaInvTable8, false);
  expectRule(GammaFwdTable16, true);
  expectRule(GammaInvTable16, false);
}

// Entry 1 of the 8-bit forward table is 4.5, which goes to 4; the 16-bit inverse falls at 5322.
TEST(GammaTables, MapTheTellingSamples) {
  EXPECT_EQ(Apply("ovkiGammaFwd_8u_C3R", {2, 1}, {{0, 1, 4, 5, 128, 255}}),
            (Planes<>{{0, 4, 18, 23, 180, 255}}));
  EXPECT_EQ(Apply("ovkiGammaInv_8u_P3R", {3, 1}, {{1, 2, 3}, {20, 21, 128}, {255, 0, 17}}),
            (Planes<>{{0, 0, 1}, {4, 5, 67}, {255, 0, 4}}));
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiGammaFwd_16u_C3R", {2, 1},
                                       {{1, 3, 1179, 1180, 65534, 32768}})),
            (Planes<uint16_t>{{4, 14, 5306, 5326, 65535, 46236}}));
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiGammaInv_16u_AC4IR", {2, 1},
                                       {{5321, 5322, 65534, 7, 65535, 32768, 0, 9}})),
            (Planes<uint16_t>{{1182, 1179, 65533, 7, 65535, 17013, 0, 9}}));
}

std::vector<float> FloatGamma(const std::string& label, ImageSize size, const Planes<float>& src,
                              float min, float max) {
  return Apply<float, float>(label, size, src, {min, max})[0];
}

TEST(FloatGamma, TestsTheRangeBeforeThePointers) {
  float pixel[3] = {0.5f, 0.5f, 0.5f};
  EXPECT_EQ(ovkiGammaFwd_32f_C3R(nullptr, 0, nullptr, 0, {0, 0}, 1, 1), StatusBadRange);
  EXPECT_EQ(ovkiGammaInv_32f_IP3R(nullptr, 0, {0, 0}, 2, 1), StatusBadRange);
  EXPECT_EQ(ovkiGammaFwd_32f_C3IR(pixel, 12, {1, 1}, 0, std::nanf("")), StatusOk);
  EXPECT_TRUE(std::isnan(pixel[0]));
}

TEST(FloatGamma, FollowsTheCurve) {
  const auto forward =
      FloatGamma("ovkiGammaFwd_32f_C3R", {2, 1}, {{0, 0.01f, 0.5f, 1, -1, 2}}, 0, 1);
  EXPECT_EQ(forward[0], 0.0f);
  EXPECT_EQ(forward[1], 0.044999998f);
  EXPECT_NEAR(forward[2], 0.70552, 1e-5);
  EXPECT_EQ(forward[3], 1.0f);
  EXPECT_EQ(forward[4], -4.5f);  // below the range, on the linear segment
  const auto inverse = FloatGamma("ovkiGammaInv_32f_C3R", {1, 1}, {{0.04f, 0.5f, 1}}, 0, 1);
  EXPECT_NEAR(inverse[0], 0.0088889, 1e-7);
  EXPECT_NEAR(inverse[1], 0.25959, 1e-5);
  EXPECT_EQ(inverse[2], 1.0f);
}

// Each form has a precision of its own, so they may differ in the last bit; all scale to the range.
TEST(FloatGamma, EveryFormScalesToTheRange) {
  const float expected = 10 + 10 * (1.099f * std::pow(0.5f, 0.45f) - 0.099f);
  EXPECT_NEAR(FloatGamma("ovkiGammaFwd_32f_C3R", {1, 1}, {{15, 15, 15}}, 10, 20)[0], expected,
              2e-6);
  EXPECT_NEAR(FloatGamma("ovkiGammaFwd_32f_AC4R", {1, 1}, {{15, 15, 15, 0}}, 10, 20)[0], expected,
              2e-6);
  const float inverse = 10 + 10 * std::pow((0.5f + 0.099f) / 1.099f, 2.2222223f);
  EXPECT_NEAR(FloatGamma("ovkiGammaInv_32f_P3R", {1, 1}, {{15}, {15}, {15}}, 10, 20)[0], inverse,
              2e-6);
  EXPECT_EQ(FloatGamma("ovkiGammaInv_32f_P3R", {1, 1}, {{15}, {15}, {15}}, 10, 20)[0],
            FloatGamma("ovkiGammaInv_32f_C3IR", {1, 1}, {{15, 15, 15}}, 10, 20)[0]);
}

TEST(FloatGamma, TheInverseStepsDownAtItsKnee) {
  const auto inverse =
      FloatGamma("ovkiGammaInv_32f_C3R", {1, 1}, {{0.0811999f, 0.0812f, 0.5f}}, 0, 1);
  EXPECT_GT(inverse[0], inverse[1]);
  const auto forward = FloatGamma("ovkiGammaFwd_32f_C3R", {1, 1}, {{0.0179999f, 0.018f, 0}}, 0, 1);
  EXPECT_LT(forward[0] + 1e-4f, forward[1]);
}

// Contiguous inverse forms subtract and add the minimum in passes that copy where it is zero.
TEST(FloatGamma, MinusZeroStaysNegativeOnlyWhereTheMinimumIsPassedOver) {
  const auto passes = FloatGamma("ovkiGammaInv_32f_C3R", {1, 1}, {{-0.0f, 0, 0}}, 0, 1);
  const auto pixels = FloatGamma("ovkiGammaInv_32f_AC4R", {1, 1}, {{-0.0f, 0, 0, 0}}, 0, 1);
  EXPECT_TRUE(std::signbit(passes[0]));
  EXPECT_FALSE(std::signbit(pixels[0]));
}

TEST(FloatGamma, ANanRangeGivesNanOnThePowerSegment) {
  const auto result =
      FloatGamma("ovkiGammaFwd_32f_AC4IR", {1, 1}, {{0.5f, 0.5f, 0.5f, 7}}, 0, std::nanf(""));
  EXPECT_TRUE(std::isnan(result[0]));
  EXPECT_EQ(result[3], 7.0f);
}

// As when the caller passes the second sample of an image whose alpha comes first.
TEST(FloatGamma, TheLastAlphaSampleNeedNotExist) {
  for (const int width : {36, 37}) {
    const int bytes = 16 * width - 4;
    const Buffer src(bytes, 1, Placement::PageEnd), dst(bytes, 1, Placement::PageEnd);
    std::memset(src.origin(), 0, bytes);
    const auto* in = reinterpret_cast<const float*>(src.origin());
    auto* out = reinterpret_cast<float*>(dst.origin());
    EXPECT_EQ(ovkiGammaFwd_32f_AC4R(in, bytes + 4, out, bytes + 4, {width, 1}, 0, 1), StatusOk);
    EXPECT_EQ(ovkiGammaInv_32f_AC4IR(out, bytes + 4, {width, 1}, 0, 1), StatusOk);
  }
}

// A row wide enough for its copy to go round the cache takes the inverse in separate passes;
// narrower rows and in-place calls take it in one. The two must agree to the bit.
TEST(FloatGamma, TheInverseOfAWideRowMatchesItsInPlaceForm) {
  constexpr int Width = 11000;  // 33000 samples, above the copy's streaming floor
  std::vector<float> row(3 * Width);
  for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<float>(i % 97) / 64 - 0.25f;
  row[5] = -0.0f;
  for (const auto& [min, max] : {std::pair{0.0f, 1.0f}, {-0.0f, 1.0f}, {-0.25f, 1.5f}}) {
    const auto passes = FloatGamma("ovkiGammaInv_32f_C3R", {Width, 1}, {row}, min, max);
    const auto inPlace = FloatGamma("ovkiGammaInv_32f_C3IR", {Width, 1}, {row}, min, max);
    ASSERT_EQ(passes.size(), inPlace.size());
    EXPECT_EQ(std::memcmp(passes.data(), inPlace.data(), 4 * passes.size()), 0) << min;
  }
}

// The array routines count in an int; the samples of a row of a 64-bit build may not fit one.
TEST(FloatGamma, ArrayCallsTakeEveryValueOfARowInCountsThatFit) {
  constexpr int64_t Widest = INT32_MAX;
  std::vector<int64_t> counts{1, 33000, Widest};
  if constexpr (sizeof(ptrdiff_t) > 4) {
    counts.insert(counts.end(), {3 * int64_t{715827883}, 3 * int64_t{1431655766}, 3 * Widest});
  }
  for (const int64_t count : counts) {
    int64_t next = 0;
    InArrayCalls(static_cast<ptrdiff_t>(count), [&](ptrdiff_t first, int len) {
      EXPECT_EQ(first, next) << count;
      EXPECT_GE(len, 1) << count;
      next = first + len;
    });
    EXPECT_EQ(next, count);
  }
}

}  // namespace
}  // namespace ovk::test
