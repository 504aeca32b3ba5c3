/*
 * Tests a function that raises an array of floats to one constant power: its tables, its accuracy
 * against std::pow, its special values and statuses, and its effect on MXCSR. Several tests go
 * through Power, which runs the function in place on a copy of the input, checks the status and
 * returns the results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "frame/float_environment.h"
#include "perceptual/power.h"
#include "perceptual/power_tables.h"

namespace ovk {
namespace {

using namespace perceptual;

constexpr float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::nanf("");

// One status stands for the whole array, so a single bad element decides what a caller must
// expect. Taking the vector by value leaves the caller's inputs intact for comparison.
std::vector<float> Power(std::vector<float> values, float power, Status expected = StatusOk) {
  EXPECT_EQ(PowConst32f(values.data(), power, values.data(), static_cast<int>(values.size())),
            expected);
  return values;
}

// Comparing bits tells -0 from 0 and one NaN from another, which == cannot do.
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

TEST(PowerTables, FollowTheirRules) {
  for (int j = 0; j < PowLogEntries; ++j) {
    // Entry j stands for 1 + j / 256: for j = 128 it holds ln 1.5 = 0.405 and the reciprocal 2 /
    // 3.
    EXPECT_NEAR(PowLogTable[j].logarithm, std::log1p(j / 256.0), 0x1p-53) << j;
    EXPECT_EQ(PowLogTable[j].reciprocal, 256.0 / (256 + j)) << j;
  }
  for (int i = 0; i < PowExpEntries; ++i) {
    const double exact = std::exp2(i / 128.0);
    const auto [hi, lo] = PowExpTableSingle[i];
    // hi is the largest float not above 2^(i / 128), as the next float up already exceeds it. lo
    // is the relative remainder, so hi * (1 + lo) restores the value beyond float precision.
    EXPECT_LE(hi, exact);
    EXPECT_GT(std::nextafter(hi, 2.0f), exact);
    EXPECT_NEAR(hi * (1.0 + lo), exact, 0x1p-45) << i;
    // The constant is the exponent field of doubles in [1, 2), where 2^(i / 128) lies for i below
    // 128. The OR accepts an entry with or without those bits.
    EXPECT_EQ(PowExpTableDouble[i] | 0x3FF0000000000000, std::bit_cast<uint64_t>(exact)) << i;
  }
}

// Against the double power function rounded to single, in units in the last place.
TEST(PowConst32f, IsWithinAboutHalfAUnitOfTheExactPower) {
  for (const float power : {0.45f, 2.2222223f, -1.5f}) {
    std::vector<float> values;
    // Steps through the bit patterns of positive normal floats up to 2^127. The odd step varies
    // the low mantissa bits as well as the exponent.
    for (uint32_t bits = 0x00800000; bits < 0x7F000000; bits += 0x1F3B) {
      const float x = std::bit_cast<float>(bits);
      const double exact = std::pow(static_cast<double>(x), static_cast<double>(power));
      // Keeps results well inside the normal range, where the cast to float neither overflows nor
      // loses precision to subnormals.
      if (exact < 0x1p-120 || exact > 0x1p120) continue;
      values.push_back(x);
    }
    const std::vector<float> results = Power(values, power);
    double worst = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      const double exact = std::pow(static_cast<double>(values[i]), static_cast<double>(power));
      const double unit =
          std::nextafter(static_cast<float>(exact), Inf) - static_cast<float>(exact);
      worst = std::max(worst, std::fabs(results[i] - exact) / unit);
    }
    // Perfect rounding can already be half a unit off, so this leaves the function a tenth of a
    // unit of its own.
    EXPECT_LT(worst, 0.6) << power;
  }
}

TEST(PowConst32f, GivesTheSpecialValues) {
  const std::vector<float> x{1, 0, -0.0f, Inf, -Inf, NaN, 4, -8};
  EXPECT_EQ(Power({3, -3, NaN, 2}, 2.0f)[0], 9.0f);
  EXPECT_EQ(Power({-3}, 2.0f)[0], 9.0f);
  EXPECT_TRUE(std::isnan(Power({NaN}, 2.0f)[0]));

  // These follow C's pow, not a square root: -0 gives +0 and -Inf gives +Inf, where sqrt would
  // give -0 and NaN.
  const std::vector<float> root = Power(x, 0.5f, StatusPowDomain);
  EXPECT_EQ(root[0], 1.0f);
  EXPECT_EQ(Bits(root[1]), 0u);
  EXPECT_EQ(Bits(root[2]), 0u);
  EXPECT_EQ(root[3], Inf);
  EXPECT_EQ(root[4], Inf);
  EXPECT_TRUE(std::isnan(root[5]));
  EXPECT_EQ(root[6], 2.0f);
  EXPECT_EQ(Bits(root[7]), 0xFFC00000u);

  EXPECT_EQ(Bits(Power({-0.5f}, 0.45f, StatusPowDomain)[0]), 0xFFC00000u);
  // An odd integer power keeps the sign, so -0 gives -Inf and -Inf gives -0. The domain status
  // appears although no base is raised to a fraction.
  const std::vector<float> reciprocal = Power({0, -0.0f, -2, -Inf, Inf}, -1, StatusPowDomain);
  EXPECT_EQ(reciprocal[0], Inf);
  EXPECT_EQ(reciprocal[1], -Inf);
  EXPECT_EQ(reciprocal[2], -0.5f);
  EXPECT_EQ(Bits(reciprocal[3]), 0x80000000u);
  EXPECT_EQ(Bits(reciprocal[4]), 0u);
  EXPECT_EQ(Power({-2}, 3)[0], -8.0f);
  // The base is subnormal, but its root is an exact normal float.
  EXPECT_EQ(Power({0x1p-140f}, 0.5f)[0], 0x1p-70f);
  EXPECT_EQ(Power({1e30f}, 2.2222223f)[0], Inf);
  EXPECT_EQ(Power({NaN, -1, 0.5f}, Inf)[1], 1.0f);
  EXPECT_EQ(Power({NaN}, 0)[0], 1.0f);
}

// A group of eight with one special element goes wholly to the special routine, whose results
// may differ from the fast path's in the last bit.
TEST(PowConst32f, ASpecialElementSendsItsGroupToTheSpecialRoutine) {
  for (const float power : {0.45f, 2.2222223f}) {
    std::vector<float> values;
    for (int i = 0; i < 4000; ++i) {
      values.push_back(std::ldexp(1.0f + static_cast<float>(i) / 4000, i % 40 - 30));
    }
    // Index 3 of every 16 puts a negative in the first group of eight of each pair. The values at
    // 11, 75 and so on fall in second groups, which are not compared.
    for (size_t i = 3; i < values.size(); i += 16) values[i] = -0.5f;
    for (size_t i = 11; i < values.size(); i += 64) values[i] = 0x1p-140f;
    const std::vector<float> results = Power(values, power, StatusPowDomain);
    std::vector<float> alone(values.size());
    Status status = StatusOk;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
      PowConst32fSpecial(values.data(), power, alone.data(), i, &status);
      if (i % 16 < 8) {
        ASSERT_EQ(Bits(results[i]), Bits(alone[i])) << values[i];
      }
    }
  }
}

TEST(PowConst32f, ChecksTheCountFirst) {
  float value = 1;
  // Both pointers are null as well, so this status shows that the count is checked before them.
  EXPECT_EQ(PowConst32f(nullptr, 0.45f, nullptr, 0), StatusBadSize);
  EXPECT_EQ(PowConst32f(&value, 0.45f, nullptr, 1), StatusNullPointer);
}

TEST(PowConst32f, RestoresTheCallersControlsAndClearsItsFlags) {
  const uint32_t caller = GetMxcsr();
  float values[2] = {0, 3};
  SetMxcsr(0x1F80 | 0x3F, ~0u);  // all masked, every flag set
  PowConst32f(values, -1, values, 2);
  // Of the six flags set beforehand only 0x20, inexact, is found set, as 1 / 3 is inexact. The
  // pole at 0 leaves no divide-by-zero flag.
  EXPECT_EQ(GetMxcsr(), 0x1F80u | 0x20);
  SetMxcsr(0x1F00 | 0x1, ~0u);  // precision exceptions unmasked
  PowConst32f(values, 0.45f, values, 2);
  EXPECT_EQ(GetMxcsr(), 0x1F01u);
  // Later tests on this thread would otherwise inherit the altered controls.
  SetMxcsr(caller, ~0u);
}

}  // namespace
}  // namespace ovk
