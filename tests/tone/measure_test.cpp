// The measuring kernels that no export reaches: extrema, searches and sums.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "tone/extremum.h"
#include "tone/statistics.h"
#include "tone/sums.h"

namespace ovk::tone {
namespace {

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

// Rows start at a multiple of 16, so that lanes are as the walks' descriptions place them.
struct Aligned {
  // Four spare floats leave room to move the start by up to three.
  explicit Aligned(std::vector<float> values) : memory(values.size() + 4) {
    // Counts in floats: an address 8 past a multiple of 16 gives 2, and the data then starts 2
    // floats further on.
    const auto skew = reinterpret_cast<uintptr_t>(memory.data()) / 4 % 4;
    data = memory.data() + (4 - skew) % 4;
    std::copy(values.begin(), values.end(), data);
  }
  std::vector<float> memory;
  // Points into `memory`, so a copy of this object would refer to the first one's samples.
  float* data;
};

// Compares bits, so 0 and -0 differ, but lets two NaNs of different bits pass as the same.
bool Same(float a, float b) {
  return std::memcmp(&a, &b, 4) == 0 || (std::isnan(a) && std::isnan(b));
}

// The searches begin at FLT_MAX or -FLT_MAX and not at an infinity, so a region with no pixels, or
// with none that beats the start value, returns that finite number.
TEST(Extremum, EmptyAndInfiniteRegions) {
  float min[4] = {}, max[4] = {};
  int x = -1, y = -1;
  const float one = 1;
  ImageMin32fC4Kernel(&one, 0, 0, 1, min);
  ImageMax32fC3Kernel(&one, 0, 0, 1, max);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(min[c], FLT_MAX);
    EXPECT_EQ(max[c], -FLT_MAX);
  }
  // An empty region gives the position 0, 0, which replaces the -1 set above.
  ImageMinIndex32fKernel(&one, 0, 0, 1, min, &x, &y);
  EXPECT_EQ(min[0], FLT_MAX);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  const Aligned infinite({INFINITY, INFINITY, INFINITY});
  ImageMin32fKernel(infinite.data, 12, 3, 1, min);
  EXPECT_EQ(min[0], FLT_MAX);  // a lane that meets +infinity keeps its start value
  ImageMinIndex32fKernel(infinite.data, 12, 3, 1, min, &x, &y);
  EXPECT_EQ(min[0], FLT_MAX);
  // The position is searched by value, and as FLT_MAX does not occur in the row, x ends at the
  // width.
  EXPECT_EQ(x, 3);  // no sample equals it
  const Aligned negative({-INFINITY, -INFINITY});
  ImageMax32fC4Kernel(negative.data, 0, 0, 1, max);
  // Negative infinity lies below the minimum's start value and is taken, but it does not lie above
  // the maximum's, which stays at -FLT_MAX.
  ImageMinMax32fKernel(negative.data, 8, 2, 1, min, max);
  EXPECT_EQ(max[0], -FLT_MAX);
  EXPECT_EQ(min[0], -INFINITY);
}

// Which NaN survives is decided by the lane it reaches and the order of the fold.
TEST(Extremum, NanFollowsTheLanes) {
  float min[4] = {};
  const Aligned nan({Nan, Nan, Nan, Nan, Nan, Nan, Nan, Nan});
  ImageMin32fKernel(nan.data, 4, 1, 1, min);
  EXPECT_EQ(min[0], FLT_MAX);
  // A single pixel of NaNs reaches the three channels through different lanes: the first result
  // turns NaN while the others keep their start value.
  ImageMin32fC3Kernel(nan.data, 12, 1, 1, min);
  EXPECT_TRUE(std::isnan(min[0]));
  EXPECT_EQ(min[1], FLT_MAX);
  EXPECT_EQ(min[2], FLT_MAX);
  ImageMin32fC4Kernel(nan.data, 16, 1, 1, min);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(min[c], FLT_MAX);
  // Two pixels in one row give NaN in all four channels where one pixel above gave FLT_MAX, so the
  // outcome hangs on the number of pixels and not just on a NaN being there.
  ImageMin32fC4Kernel(nan.data, 32, 2, 1, min);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(std::isnan(min[c]));
  float four[4] = {1, 2, 3, 4};
  const Aligned alpha({5, 6, 7, Nan, 1, 2, 3, Nan});
  // The fourth result must keep its 4, and the NaNs in the fourth samples must not disturb the
  // other minima, which come from the second pixel.
  ImageMin32fAC4Kernel(alpha.data, 32, 2, 1, four);
  EXPECT_EQ(std::vector<float>(four, four + 4), (std::vector<float>{1, 2, 3, 4}));
}

// A NaN outlasts the maximum's fold only as sample 6 of the last block of eight that the call
// takes, the last value of the lane that is the fold's last second operand. Blocks start after
// the head that reaches a row's 16-byte boundary.
TEST(Extremum, MaximumKeepsOnlyTheLastBlocksSixthNan) {
  // An offset of 1 gives a head of 3 samples, so the block covers samples 3 to 10 and its sample 6
  // is number 9, as in {1, 11, 1, 9, true}. With a width of 8 only 5 samples follow the head,
  // which make no block, and the NaN is dropped.
  struct Case {
    int offset, width, height, nanAt;
    bool nan;
  } const cases[] = {
      {0, 8, 1, 6, true},   {0, 8, 1, 5, false}, {0, 8, 1, 7, false},  {0, 16, 1, 6, false},
      {0, 16, 1, 14, true}, {1, 11, 1, 9, true}, {1, 11, 1, 6, false}, {1, 8, 1, 6, false},
      {2, 10, 1, 8, true},  {3, 9, 1, 7, true},  {0, 8, 2, 6, false},  {0, 8, 2, 14, true},
      {0, 7, 1, 6, false},
  };
  for (const Case& c : cases) {
    Aligned image(std::vector<float>(24, 1.0f));
    float* row = image.data + c.offset;
    // The step of 32 bytes is 8 floats, so in the cases of two rows of 8 the number 14 is sample 6
    // of the second row.
    row[c.nanAt] = Nan;
    float max = 0;
    ImageMax32fKernel(row, 32, c.width, c.height, &max);
    EXPECT_EQ(std::isnan(max), c.nan) << c.offset << " " << c.width << " " << c.nanAt;
    // A NaN that is dropped must not take the other samples with it: their maximum of 1 has to
    // remain.
    if (!c.nan) {
      EXPECT_EQ(max, 1.0f);
    }
  }
}

// The combined kernels must give what the separate ones give, even in which results are NaN. Same
// therefore compares them, as EXPECT_EQ would fail on two equal NaNs.
TEST(Extremum, BothAtOnceAgreeWithEachAlone) {
  std::vector<float> values;
  // Puts a NaN at each multiple of 11, which moves through channels and lanes, among values of
  // both signs.
  for (int i = 0; i < 4 * 23 * 3; ++i)
    values.push_back(i % 11 == 0 ? Nan : std::sin(static_cast<float>(i) * 0.7f));
  const Aligned image(values);
  for (const int width : {0, 1, 2, 3, 5, 8, 23}) {
    float min[4], max[4], both[2][4];
    const auto check = [&](int channels) {
      for (int c = 0; c < channels; ++c) {
        EXPECT_TRUE(Same(both[0][c], min[c]) && Same(both[1][c], max[c])) << width << " " << c;
      }
    };
    // Starts one float past the boundary. The rows are 23 floats apart, so each of the three
    // starts at a different alignment.
    ImageMin32fKernel(image.data + 1, 4 * 23, width, 3, min);
    ImageMax32fKernel(image.data + 1, 4 * 23, width, 3, max);
    ImageMinMax32fKernel(image.data + 1, 4 * 23, width, 3, both[0], both[1]);
    check(1);
    ImageMin32fC3Kernel(image.data, 12 * 23, width, 3, min);
    ImageMax32fC3Kernel(image.data, 12 * 23, width, 3, max);
    ImageMinMax32fC3Kernel(image.data, 12 * 23, width, 3, both[0], both[1]);
    check(3);
    ImageMin32fC4Kernel(image.data, 16 * 23, width, 3, min);
    ImageMax32fC4Kernel(image.data, 16 * 23, width, 3, max);
    ImageMinMax32fC4Kernel(image.data, 16 * 23, width, 3, both[0], both[1]);
    check(4);
    // `min` and `max` still hold the results for four channels, and the first three of those must
    // come out again here.
    ImageMinMax32fAC4Kernel(image.data, 16 * 23, width, 3, both[0], both[1]);
    check(3);
    // The row function is tried only on rows that have a pixel.
    if (width > 0) {
      RowMin32fC3(image.data, width, both[0]);
      ImageMin32fC3Kernel(image.data, 0, width, 1, min);
      // Also compares the first maxima again, which are left from the calls above and were found
      // equal there.
      check(1);
    }
  }
}

// The position is that of the first sample in row order that equals the extremum, with x and y
// counted from 0.
TEST(Extremum, IndexOfTheFirstOccurrence) {
  struct Case {
    std::vector<float> rows;
    int width;
    bool minimum;
    float value;
    int x, y;
  };
  // In the second case 1 stands at samples 5, 7, 12 and 13. Number 5 is the first, which in rows
  // of 4 is x = 1, y = 1.
  const Case cases[] = {
      {{5, 4, 3, 2, 9, 1, 7, 1, 3, 3, 3, 3, 1, 0.5f, 2, 2}, 4, true, 0.5f, 1, 3},
      {{5, 4, 3, 2, 9, 1, 7, 1, 3, 3, 3, 3, 1, 1, 2, 2}, 4, true, 1, 1, 1},
      {{3, 2, 2, 5, 7, 2}, 3, false, 7, 1, 1},
  };
  for (const Case& c : cases) {
    const Aligned image(c.rows);
    const int height = static_cast<int>(c.rows.size()) / c.width;
    float value = 0;
    int x = -1, y = -1;
    (c.minimum ? ImageMinIndex32fKernel : ImageMaxIndex32fKernel)(image.data, 4 * c.width, c.width,
                                                                  height, &value, &x, &y);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

// Only the first sample of each pixel is compared, and the index counts pixels. In groups of three
// these samples are 1, -0, 2, 0, 5 and 0.
TEST(Extremum, FindValue) {
  const float pixels[] = {1, 9, 9, -0.0f, 9, 9, 2, 9, 9, 0, 9, 9, 5, 9, 9, 0, 9, 9};
  int index = -1;
  // -0 compares equal to 0, so pixel 1 is found before pixel 3.
  RowFindValue32fC3(pixels, 3, 0.0f, &index);
  EXPECT_EQ(index, 1);
  // NaN equals nothing, and a search without a match returns the number of pixels.
  RowFindValue32fC3(pixels, 3, Nan, &index);
  EXPECT_EQ(index, 3);
  RowFindValue32fC3(pixels, 0, 1, &index);
  EXPECT_EQ(index, 0);
  RowFindValue32fC3(pixels, 6, 5, &index);  // past a group of four
  EXPECT_EQ(index, 4);
  // In groups of four the same array has its first samples at 0, 4, 8 and 12, and the 9 at 4 gives
  // pixel 1.
  RowFindValue32fC4(pixels, 4, 9, &index);
  EXPECT_EQ(index, 1);
}

// A step of 0 reads the same row again for each line, so a short buffer serves for sums of
// billions.
TEST(Sums, IntegersAreExactInEveryRegime) {
  double sums[4] = {};
  const std::vector<int16_t> low(65536, -32768);
  ImageSum16sKernel(low.data(), 0, 65535, 1, sums);
  EXPECT_EQ(sums[0], -2147450880.0);
  // 65,536 samples of -32,768 make -2^31, the lowest value that 32 signed bits hold; one sample
  // fewer stays above it.
  ImageSum16sKernel(low.data(), 0, 65536, 1, sums);
  EXPECT_EQ(sums[0], -2147483648.0);
  // The 16,384 pixels of four channels use the whole buffer, and 4096 passes bring each channel to
  // -2^41, far beyond 32 bits.
  ImageSum16sC4Kernel(low.data(), 0, 16384, 4096, sums);
  EXPECT_EQ(sums[3], -32768.0 * 16384 * 4096);
  ImageSum16sC3Kernel(low.data() + 1, 0, 21845, 3, sums);
  EXPECT_EQ(sums[2], -32768.0 * 21845 * 3);

  const std::vector<uint8_t> white(4 * 1031, 255);
  for (const int width : {511, 512, 1023, 1024, 1031}) {
    ImageSum8uC4Kernel(white.data(), 0, width, 3, sums);
    EXPECT_EQ(sums[0], 255.0 * width * 3);
    ImageSum8uC3Kernel(white.data() + 1, 0, width, 2, sums);
    EXPECT_EQ(sums[2], 255.0 * width * 2);
  }
  // 255 * 511 * 16,481 lies just above 2^31 - 1 = 2,147,483,647, so a signed 32-bit total would
  // overflow.
  ImageSum8uC4Kernel(white.data(), 0, 511, 16481, sums);
  EXPECT_EQ(sums[3], 2147556705.0);
  ImageSum8uKernel(white.data() + 3, 0, 4000, 3000, sums);
  EXPECT_EQ(sums[0], 255.0 * 4000 * 3000);

  // The fourth channel is read and left out.
  const uint8_t pixel[8] = {1, 2, 3, 200, 4, 5, 6, 200};
  ImageSum8uAC4Kernel(pixel, 0, 2, 5, sums);
  EXPECT_EQ(std::vector<double>(sums, sums + 3), (std::vector<double>{25, 35, 45}));
  const int16_t signed_pixel[4] = {-1, 2, -3, 9};
  ImageSum16sAC4Kernel(signed_pixel, 0, 1, 7, sums);
  EXPECT_EQ(std::vector<double>(sums, sums + 3), (std::vector<double>{-7, 14, -21}));
  // An empty width must still store a 0 over the old value.
  sums[0] = 7;
  ImageSum8uC3Kernel(pixel, 0, 0, 3, sums);
  EXPECT_EQ(sums[0], 0);
}

// A sum kernel with the number of channels that it writes.
template <class T>
struct SumKernel {
  // The arguments are the samples, the step in bytes, width, height and the results.
  void (*sum)(const T*, int, int, int, double*);
  int summed;
};

constexpr SumKernel<uint8_t> MultiChannelByteSums[] = {
    {ImageSum8uC3Kernel, 3}, {ImageSum8uC4Kernel, 4}, {ImageSum8uAC4Kernel, 3}};
constexpr SumKernel<int16_t> ShortSums[] = {{ImageSum16sKernel, 1},
                                            {ImageSum16sC3Kernel, 3},
                                            {ImageSum16sC4Kernel, 4},
                                            {ImageSum16sAC4Kernel, 3}};

// Either side of each limit the totals are exact: 32-bit ones up to it, 64-bit ones past it, for
// the samples that fill them most, in one row and in rows that repeat.
TEST(Sums, TotalsAreExactEitherSideOfTheLimits) {
  struct Size {
    int width, height;
  };
  const auto expectExact = [](const auto& kernels, const auto* samples, Size size) {
    // Serves for each channel alike, which requires that the samples are all the same value.
    const double expected = static_cast<double>(samples[0]) * size.width * size.height;
    for (const auto& kernel : kernels) {
      double sums[4] = {};
      kernel.sum(samples, 0, size.width, size.height, sums);
      for (int c = 0; c < kernel.summed; ++c) {
        EXPECT_EQ(sums[c], expected) << kernel.summed << " channels, " << size.width << " x "
                                     << size.height << ", channel " << c;
      }
    }
  };

  // 8,421,504 * 255 = 2,147,483,520 still fits in 31 bits, and one pixel more gives 2,147,483,775,
  // which does not. The sizes with several rows come to 8,421,503, 8,421,504 and 8,421,505 pixels.
  // The buffer holds the widest row at four channels.
  const std::vector<uint8_t> white(4 * size_t{8421505}, 255);
  for (const Size size :
       {Size{8421503, 1}, {8421504, 1}, {8421505, 1}, {443237, 19}, {2688, 3133}, {1684301, 5}})
    expectExact(MultiChannelByteSums, white.data(), size);

  // Here the limit is 65,535 pixels: 1057 x 62 is one below it, 257 x 255 meets it and 256 x 256
  // is one above. Both ends of the sample range are tried, as they fill the totals in opposite
  // directions.
  for (const int16_t sample : {int16_t{-32768}, int16_t{32767}}) {
    const std::vector<int16_t> row(4 * 65536, sample);
    for (const Size size :
         {Size{65534, 1}, {65535, 1}, {65536, 1}, {1057, 62}, {257, 255}, {256, 256}})
      expectExact(ShortSums, row.data(), size);
  }
}

TEST(Sums, RegimesFollowThePixelCountIn64Bits) {
  EXPECT_TRUE(IsSmallSum(2688, 3133, SmallSumLimit8u));
  EXPECT_FALSE(IsSmallSum(1684301, 5, SmallSumLimit8u));
  // The product is 4,295,032,832. Cut to 32 bits it would fall below the limit and choose the
  // small regime.
  EXPECT_FALSE(IsSmallSum(0x10000, 0x10001, SmallSumLimit8u));  // 65,536 in 32 bits
  EXPECT_TRUE(IsSmallSum(257, 255, SmallSumLimit16s));
  EXPECT_FALSE(IsSmallSum(256, 256, SmallSumLimit16s));
  EXPECT_FALSE(IsSmallSum(0x8000, 0x20001, SmallSumLimit16s));  // 32,768 in 32 bits
}

// What a multi-channel 8-bit sum leaves in its results when they lie at the start of the one row
// that it sums again and again: written after every row, each row reads the sums so far.
std::vector<double> SumsInTheirOwnRow(std::vector<uint8_t> row, int samples, int summed, int height,
                                      bool everyRow) {
  // `samples` counts what a pixel holds and `summed` the channels that are added up; for AC4 these
  // are 4 and 3.
  const size_t width = row.size() / size_t(samples);
  std::vector<int64_t> totals(static_cast<size_t>(summed));
  const auto write = [&] {
    for (int c = 0; c < summed; ++c) {
      const auto sum = static_cast<double>(totals[size_t(c)]);
      // Changes only this function's own copy of the row, which was passed by value. Three sums
      // cover its first 24 bytes.
      std::memcpy(row.data() + 8 * c, &sum, 8);
    }
  };
  // The zeros go in before the first row is read, so even that row counts its first bytes as 0.
  if (everyRow) write();
  for (int y = 0; y < height; ++y) {
    for (size_t x = 0; x < width; ++x) {
      for (int c = 0; c < summed; ++c) totals[size_t(c)] += row[x * size_t(samples) + size_t(c)];
    }
    // Totals are stored between rows and not within one, so each row is read as the last write
    // left it. Without `everyRow` the bytes never change.
    if (everyRow) write();
  }
  return {totals.begin(), totals.end()};
}

// The large regime writes zeros first and the sums so far after every row; the small one writes
// once, at the end.
TEST(Sums, LargeByteSumsWriteAfterEveryRow) {
  // The results are made to overlap the samples, which brings to light when a kernel stores them:
  // an early or an additional write changes the bytes that later rows add up.
  struct Case {
    void (*kernel)(const uint8_t*, int, int, int, double*);
    int samples, summed, width, height;
    bool everyRow;
  } const cases[] = {
      {ImageSum8uC3Kernel, 3, 3, 443237, 19, false},  // one pixel below the limit
      {ImageSum8uC3Kernel, 3, 3, 2688, 3133, false},  // at it
      {ImageSum8uC3Kernel, 3, 3, 1684301, 5, true},   // one above
      {ImageSum8uC4Kernel, 4, 4, 1684301, 5, true},  {ImageSum8uAC4Kernel, 4, 3, 1684301, 5, true},
  };
  for (const Case& c : cases) {
    const size_t bytes = size_t(c.samples) * size_t(c.width);
    // Rounded up to whole doubles, so that the results, which go to the front of the same memory,
    // are aligned and the last samples have room.
    std::vector<double> memory((bytes + 7) / 8);
    auto* const row = reinterpret_cast<uint8_t*>(memory.data());
    uint32_t seed = 99;
    for (size_t i = 0; i < bytes; ++i) {
      seed = seed * 1664525 + 1013904223;
      // Takes the top byte, as the low bits of such a generator repeat after short periods.
      row[i] = static_cast<uint8_t>(seed >> 24);
    }
    // Must come before the kernel runs, because the kernel overwrites the start of the row.
    const std::vector<double> expected = SumsInTheirOwnRow(
        std::vector<uint8_t>(row, row + bytes), c.samples, c.summed, c.height, c.everyRow);
    c.kernel(row, 0, c.width, c.height, memory.data());
    for (int ch = 0; ch < c.summed; ++ch) {
      EXPECT_EQ(memory[size_t(ch)], expected[size_t(ch)])
          << c.samples << " samples, " << c.width << " x " << c.height << ", channel " << ch;
    }
  }
}

// Integer sums are exact whatever the row addresses and steps, across the pieces in which long
// rows reach the lanes, with the fourth channel of AC4 read and left out.
template <class T>
void ExpectExactSums(void (*kernel)(const T*, int, int, int, double*), int samples, int summed,
                     int width) {
  // The padding sets the rows apart and leaves room for the start to move by up to 3 samples.
  constexpr int Height = 3, Pad = 5;
  const int rowSamples = width * samples + Pad;
  std::vector<T> image(size_t(rowSamples) * Height + Pad);
  uint32_t seed = 12345;
  // The comma first advances the seed and then yields its upper half, which is cut to the sample
  // type.
  for (T& v : image) v = static_cast<T>(seed = seed * 1664525 + 1013904223, seed >> 16);
  for (const bool bottomUp : {false, true}) {
    for (int offset = 0; offset < 4; ++offset) {
      // The kernels take steps in bytes, negative when the first row is the last in memory.
      const int step = (bottomUp ? -rowSamples : rowSamples) * int{sizeof(T)};
      const T* first =
          image.data() + offset + (bottomUp ? ptrdiff_t{rowSamples} * (Height - 1) : 0);
      double sums[4] = {};
      kernel(first, step, width, Height, sums);
      for (int c = 0; c < summed; ++c) {
        // The reference adds in 64 bits, pixel by pixel, along the same start and step as the
        // kernel.
        int64_t expected = 0;
        for (int y = 0; y < Height; ++y) {
          for (int x = 0; x < width; ++x)
            expected += first[ptrdiff_t{y} * step / int{sizeof(T)} + x * samples + c];
        }
        ASSERT_EQ(sums[c], static_cast<double>(expected))
            << samples << " " << width << " " << offset << " " << bottomUp << " " << c;
      }
    }
  }
}

// The widths run from an empty row through short ones to rows of thousands of pixels. Each goes
// through ExpectExactSums with three rows, four start offsets and both directions.
TEST(Sums, IntegersAreExactAtAnyAddress) {
  for (const int width : {0, 1, 7, 17, 33, 100, 4097, 9000}) {
    ExpectExactSums<uint8_t>(ImageSum8uKernel, 1, 1, width);
    ExpectExactSums<uint8_t>(ImageSum8uC3Kernel, 3, 3, width);
    ExpectExactSums<uint8_t>(ImageSum8uC4Kernel, 4, 4, width);
    ExpectExactSums<uint8_t>(ImageSum8uAC4Kernel, 4, 3, width);
    ExpectExactSums<int16_t>(ImageSum16sKernel, 1, 1, width);
    ExpectExactSums<int16_t>(ImageSum16sC3Kernel, 3, 3, width);
    ExpectExactSums<int16_t>(ImageSum16sC4Kernel, 4, 4, width);
    ExpectExactSums<int16_t>(ImageSum16sAC4Kernel, 4, 3, width);
  }
  ExpectExactSums<int16_t>(ImageSum16sKernel, 1, 1, 262150);  // past a piece of 16-bit lanes
  // 3 * 21,845 is 65,535 pixels, the limit itself, and 3 * 21,846 is 65,538.
  for (const int width : {21845, 21846}) {  // three rows of up to and past SmallSumLimit16s pixels
    ExpectExactSums<int16_t>(ImageSum16sKernel, 1, 1, width);
    ExpectExactSums<int16_t>(ImageSum16sC3Kernel, 3, 3, width);
    ExpectExactSums<int16_t>(ImageSum16sC4Kernel, 4, 4, width);
    ExpectExactSums<int16_t>(ImageSum16sAC4Kernel, 4, 3, width);
  }
  // 3 * 2,807,169 is 8,421,507 pixels, where a width one less would meet the limit of 8,421,504
  // exactly.
  ExpectExactSums<uint8_t>(ImageSum8uC3Kernel, 3, 3, 2807169);  // past SmallSumLimit8u pixels
  ExpectExactSums<uint8_t>(ImageSum8uAC4Kernel, 4, 3, 2807169);
}

// Float sums depend on where the values meet: within a row they add up in single precision, and
// the rows are joined in double.
TEST(Sums, FloatsFollowTheirLanes) {
  double sums[4] = {};
  const float three[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  ImageSum32fC3Kernel(three, 0, 3, 1, sums);
  EXPECT_EQ(std::vector<double>(sums, sums + 3), (std::vector<double>{12, 15, 18}));
  // Fits in a float, whose largest value is about 3.4e38, but twice as much does not.
  const float big = 2e38f;
  const Aligned pair({big, 0, 0, 0, big, 0, 0, 0});
  ImageSum32fC4Kernel(pair.data, 0, 2, 1, sums);
  EXPECT_EQ(sums[0], INFINITY);  // both meet in the row's single-precision total
  // The same two values now lie in separate rows, so neither row's total overflows and the double
  // holds 4e38.
  ImageSum32fC4Kernel(pair.data, 16, 1, 2, sums);
  EXPECT_EQ(sums[0], 2 * double{big});
  const Aligned alpha({1, 2, 3, Nan, 1, 2, 3, Nan, 1, 2, 3, Nan});
  // Three pixels read twice give 1 * 6, 2 * 6 and 3 * 6. The NaNs in the fourth samples must not
  // reach these sums.
  ImageSum32fAC4Kernel(alpha.data, 0, 3, 2, sums);
  EXPECT_EQ(std::vector<double>(sums, sums + 3), (std::vector<double>{6, 12, 18}));
  const Aligned withNan({1, Nan, 3});
  // A NaN stays within its own channel: the first sum is still 1.
  ImageSum32fC3Kernel(withNan.data, 0, 1, 1, sums);
  EXPECT_EQ(sums[0], 1);
  EXPECT_TRUE(std::isnan(sums[1]));
}

}  // namespace
}  // namespace ovk::tone
