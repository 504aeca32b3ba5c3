/*
 * Checks that splitting vectors of interleaved samples by channel puts each sample in its place,
 * and that joining them again restores the original order, for several sample sizes and channel
 * counts.
 */
#include "simd/interleave.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ovk::test {
namespace {

template <class T, int Channels>
void ExpectSeparatesAndRejoins() {
  using Samples = std::array<T, Channels * Vec<T>::Lanes>;
  Samples samples;
  std::iota(samples.begin(), samples.end(), T{1});
  const auto channels = Deinterleave(std::bit_cast<std::array<Vec<T>, Channels>>(samples));
  for (int i = 0; const T sample : samples) {
    // Sample i belongs in channel i % Channels at lane i / Channels: with three channels, sample 7
    // goes to channel 1, lane 2.
    EXPECT_EQ(channels[i % Channels][i / Channels], sample) << Channels << " x " << sizeof(T);
    ++i;
  }
  EXPECT_EQ(std::bit_cast<Samples>(Interleave(channels)), samples);
}

TEST(Interleave, SeparatesAndRejoinsEverySampleSize) {
  ExpectSeparatesAndRejoins<uint8_t, 2>();
  ExpectSeparatesAndRejoins<uint8_t, 3>();
  ExpectSeparatesAndRejoins<uint8_t, 4>();
  ExpectSeparatesAndRejoins<int16_t, 3>();
  ExpectSeparatesAndRejoins<int16_t, 4>();
  ExpectSeparatesAndRejoins<float, 3>();
  ExpectSeparatesAndRejoins<float, 4>();
  ExpectSeparatesAndRejoins<double, 3>();
}

}  // namespace
}  // namespace ovk::test
