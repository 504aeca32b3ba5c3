/*
 * Checks a random number generator whose state the caller owns: an init call sets up a range, a
 * seed and a kind, and fill calls then draw samples and carry the state forward. The tests cover
 * the sequence, the range, the arithmetic behind the stored mean and scale, and the refusals. A
 * state has to be filled by the function of the kind that set it up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tone/noise.h"

namespace ovk::test {
namespace {

TEST(NoiseGenerator, GivesItsCheckValuesAndContinuesAcrossFills) {
  NoiseGenState state;
  ASSERT_EQ(NoiseGenInit16s(&state, 0, 1024, 0), StatusOk);
  std::vector<int16_t> values(10);
  ASSERT_EQ(NoiseGenFill16s(values.data(), 1, &state), StatusOk);
  // The ten values come from two calls, of 1 and then 9, so they match only if the first call
  // leaves its position in the state.
  ASSERT_EQ(NoiseGenFill16s(values.data() + 1, 9, &state), StatusOk);
  EXPECT_EQ(values, (std::vector<int16_t>{1, 133, 217, 413, 361, 759, 844, 242, 784, 551}));
}

TEST(NoiseGenerator, KeepsToItsRange) {
  NoiseGenState state;
  std::vector<int16_t> wide(4096);
  NoiseGenInit16s(&state, -32768, 32767, 12345);
  NoiseGenFill16s(wide.data(), 4096, &state);
  int16_t low = 0, high = 0;
  for (const int16_t v : wide) low = std::min(low, v), high = std::max(high, v);
  EXPECT_LT(low, -32000);
  EXPECT_GT(high, 32000);  // and, being 16-bit, never beyond the range

  std::vector<float> same(7), reals(4096);
  NoiseGenInit32f(&state, 0.25f, 0.25f, 9);
  NoiseGenFill32f(same.data(), 7, &state);
  EXPECT_EQ(same, std::vector<float>(7, 0.25f));
  NoiseGenInit32f(&state, -0.5f, 0.5f, 0);
  NoiseGenFill32f(reals.data(), 4096, &state);
  for (const float v : reals) EXPECT_TRUE(v >= -0.5f && v <= 0.5f) << v;
}

// The float kind forms the sum and the span of its range in single precision, the integer kind
// exactly; equal ends give that value every time.
TEST(NoiseGenerator, FormsItsRangeInTheKindsOwnPrecision) {
  NoiseGenState state;
  NoiseGenInit32f(&state, 16777216.0f, 1.0f, 0);
  EXPECT_EQ(state.mean, 8388608.0);  // 16777217 has no float
  // The span is the second end minus the first, so falling ends give a negative scale: 1 -
  // 16777216 = -16777215, which a float holds exactly.
  EXPECT_EQ(state.scale, -16777215.0 * 0x1p-32);
  NoiseGenInit16s(&state, 32767, 32767, 5);
  EXPECT_EQ(state.mean, 32767.0);
  std::vector<int16_t> same(5);
  NoiseGenFill16s(same.data(), 5, &state);
  EXPECT_EQ(same, std::vector<int16_t>(5, 32767));
}

TEST(NoiseGenerator, RefusesAndLeavesTheStateAsItWas) {
  NoiseGenState integer, real;
  NoiseGenInit16s(&integer, 0, 1024, 0);
  NoiseGenInit32f(&real, 0, 1, 0);
  const NoiseGenState before = integer;
  int16_t value = 7;
  float sample = 7;
  // This call has a null pointer and a zero length; the pointer is reported first.
  EXPECT_EQ(NoiseGenFill16s(nullptr, 0, &integer), StatusNullPointer);
  EXPECT_EQ(NoiseGenFill16s(&value, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(NoiseGenFill16s(&value, 0, &integer), StatusBadSize);
  EXPECT_EQ(NoiseGenFill16s(&value, -5, &integer), StatusBadSize);
  EXPECT_EQ(NoiseGenFill16s(&value, 1, &real), StatusBadContext);
  EXPECT_EQ(NoiseGenFill32f(&sample, 1, &integer), StatusBadContext);
  // Compares the whole state byte by byte, so a refused fill may not even advance the sequence.
  EXPECT_EQ(std::memcmp(&before, &integer, sizeof before), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(sample, 7);
  EXPECT_EQ(NoiseGenInit16s(nullptr, 0, 1, 0), StatusNullPointer);
  EXPECT_EQ(NoiseGenInit32f(nullptr, 0, 1, 0), StatusNullPointer);
  int32_t size = 0;
  EXPECT_EQ(NoiseGenStateSize(&size), StatusOk);
  EXPECT_EQ(size, 56);
  EXPECT_EQ(NoiseGenStateSize(nullptr), StatusNullPointer);
}

}  // namespace
}  // namespace ovk::test
