/*
 * Pins the gray conversions to exact values, where the rounding depends on a pixel's column, the
 * weights or the caller's floating-point mode. Most tests send one row through Apply by export
 * name, often with GrayOf adding the weights, and compare whole rows. Others build Trial objects
 * or call the export directly when they need control over the source rows or the destination's
 * address. A test that changes MXCSR must restore it before it ends, since the register is shared
 * by whatever runs next on the thread.
 */
#include <bit>
#include <limits>

#include "frame/float_environment.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

// Bits 13 and 14 of MXCSR select the rounding mode; both set means toward zero, so the mask and
// the value are the same number.
constexpr uint32_t RoundingField = 0x6000, TowardZero = 0x6000;

// Runs one row of `width` pixels and returns the first destination plane. `src` must hold width
// times the source's channel count. The weights come by value so that a pointer without const can
// be passed on.
template <class T, class W = float>
std::vector<T> GrayOf(const std::string& label, const std::vector<T>& src, int width,
                      std::array<W, 3> weights) {
  return Apply<T, T>(label, {width, 1}, {src}, {static_cast<void*>(weights.data())})[0];
}

TEST(Gray, NoWeightsAreTheDefaultWeights) {
  for (const char* type : {"8u", "16u", "16s", "32f"}) {
    for (const char* layout : {"C3C1R", "AC4C1R"}) {
      const std::string suffix = std::string("_") + type + "_" + layout;
      Trial colour(FindExport("ovkiColorToGray" + suffix), {37, 3}, Placement::Aligned, Dice(4));
      Trial fixed(FindExport("ovkiRGBToGray" + suffix), {37, 3}, Placement::Aligned, Dice(4));
      // A null weights pointer asks for the defaults, which must match the fixed conversion.
      colour.parameters = {static_cast<void*>(nullptr)};
      // The destinations can only be compared if both trials read the same pixels, so the rows are
      // copied across instead of relying on the equal dice.
      for (int y = 0; y < 3; ++y) {
        std::ranges::copy(colour.src.buffers[0].Row(y), fixed.src.buffers[0].Row(y).begin());
      }
      ASSERT_EQ(colour.Run(), StatusOk);
      ASSERT_EQ(fixed.Run(), StatusOk);
      EXPECT_EQ(colour.dst.Hash(), fixed.dst.Hash()) << suffix;
    }
  }
}

// The vector body floors each product, the tail rounds the exact sum: (0, 5, 5) gives 3 and 4.
TEST(Gray, EightBitColumnsTakeTheirFormByPosition) {
  struct Case {
    const char* label;
    int width;
    // Leading pixels expected to be 3; the rest must be 4. In these cases it is the width rounded
    // down to a multiple of 4 for C3 and of 8 for AC4: 22 gives 20, but 12 gives 12 for C3 and 8
    // for AC4.
    int bodyPixels;
  };
  const Case cases[] = {
      {"ovkiRGBToGray_8u_C3C1R", 8, 8},   {"ovkiRGBToGray_8u_C3C1R", 3, 0},
      {"ovkiRGBToGray_8u_C3C1R", 12, 12}, {"ovkiRGBToGray_8u_C3C1R", 11, 8},
      {"ovkiRGBToGray_8u_C3C1R", 22, 20}, {"ovkiRGBToGray_8u_AC4C1R", 12, 8},
      {"ovkiRGBToGray_8u_AC4C1R", 7, 0},  {"ovkiRGBToGray_8u_AC4C1R", 17, 16},
  };
  for (const Case& c : cases) {
    // AC4 pixels carry a fourth sample, 200 here, which must not reach the sum.
    const bool ac4 = std::string(c.label).find("AC4") != std::string::npos;
    const auto pixels = Repeat<uint8_t>(
        ac4 ? std::vector<uint8_t>{0, 5, 5, 200} : std::vector<uint8_t>{0, 5, 5}, c.width);
    EXPECT_EQ(Apply(c.label, {c.width, 1}, {pixels})[0],
              Repeat<uint8_t>({3}, c.bodyPixels) + Repeat<uint8_t>({4}, c.width - c.bodyPixels))
        << c.label << ", " << c.width;
  }
}

// Results beyond 0..255 saturate in every column. Weights whose Q15 form is negative or above
// 65535 take the exact sum, floored, everywhere.
TEST(Gray, EightBitResultsSaturateWhateverTheWeights) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::array<float, 3> weights;
    std::vector<uint8_t> pixel;
    uint8_t expected;
  };
  // Halves round up when the weights fit: 0.5 x 255 = 127.5 gives 128. For the last row the exact
  // sum is just under 0.5 and is floored to 0; were q0 cut to 0 instead, the weights would count
  // as fitting and 0.5 would round up to 1.
  const Case cases[] = {
      {{0.5f, 0, 0}, {255, 0, 0}, 128},         {{1, 1, 0}, {200, 200, 0}, 255},
      {{-0.5f, 1, 0}, {0, 100, 0}, 100},        {{-0.5f, 1, 0}, {200, 0, 0}, 0},
      {{2.5f, 0, 0}, {100, 0, 0}, 250},         {{2.5f, 0, 0}, {0, 5, 5}, 0},
      {{-1, 0, 0.25f}, {1, 0, 100}, 24},        {{2.5f, -1, 0}, {255, 255, 255}, 255},
      {{-0x1.4p-15f, 0.5f, 0}, {255, 1, 0}, 0},  // q0 = floor(-0.75) = -1, not 0
  };
  for (const Case& c : cases) {
    // Going by the groups of four in the test above, 3 is all tail, 8 all body and 19 a body of 16
    // with a tail of 3.
    for (const int width : {3, 8, 19}) {
      EXPECT_EQ(
          GrayOf<uint8_t>("ovkiColorToGray_8u_C3C1R", Repeat(c.pixel, width), width, c.weights),
          Repeat<uint8_t>({c.expected}, width))
          << c.weights[0] << " " << c.weights[1] << " " << c.weights[2] << ", " << width;
    }
  }
  // Weights that are not numbers still give some value in range, and no undefined behaviour.
  const auto wild = GrayOf<uint8_t>("ovkiColorToGray_8u_AC4C1R", Repeat<uint8_t>({9, 9, 9, 9}, 9),
                                    9, {inf, -inf, std::numeric_limits<float>::quiet_NaN()});
  // Just the length is checked, because no particular value is promised for such weights.
  EXPECT_EQ(wild.size(), 9u);
}

TEST(Gray, WordsRoundInTheCallersModeAndSaturate) {
  // The sums are 0.5 and 1.5, and to nearest even they give 0 and 2.
  EXPECT_EQ(GrayOf<uint16_t>("ovkiColorToGray_16u_C3C1R", {1, 0, 0, 3, 0, 0}, 2, {0.5f, 0, 0}),
            (std::vector<uint16_t>{0, 2}));
  EXPECT_EQ(
      GrayOf<uint16_t>("ovkiColorToGray_16u_C3C1R", {40000, 40000, 0, 9, 0, 0}, 2, {1, 1, -1}),
      (std::vector<uint16_t>{65535, 9}));
  EXPECT_EQ(GrayOf<uint16_t>("ovkiColorToGray_16u_C3C1R", {100, 0, 0}, 1, {-1, 0, 0}),
            (std::vector<uint16_t>{0}));
  // The lift of 16s samples is weighted too.
  EXPECT_EQ(
      GrayOf<int16_t>("ovkiColorToGray_16s_AC4C1R", {0, 0, 0, 0, -32768, 0, 0, 0}, 2, {0.5f, 0, 0}),
      (std::vector<int16_t>{-16384, -32768}));
  EXPECT_EQ(GrayOf<int16_t>("ovkiColorToGray_16s_C3C1R", {32767, 32767, 0}, 1, {1, 1, 0}),
            (std::vector<int16_t>{32767}));

  // The same 0.5 and 1.5 now truncate to 0 and 1. The whole register is put back before the check,
  // so a failure cannot leave the mode changed.
  const uint32_t before = GetMxcsr();
  SetMxcsr(TowardZero, RoundingField);
  const auto truncated =
      GrayOf<uint16_t>("ovkiColorToGray_16u_C3C1R", {1, 0, 0, 3, 0, 0}, 2, {0.5f, 0, 0});
  SetMxcsr(before, ~0u);
  EXPECT_EQ(truncated, (std::vector<uint16_t>{0, 1}));
}

TEST(Gray, FloatsAreNotClamped) {
  EXPECT_EQ(GrayOf<float>("ovkiColorToGray_32f_C3C1R", {1, 0, 0}, 1, {2, 0, 0}),
            (std::vector<float>{2}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The fourth sample is NaN and would spoil the sum if it were read.
  EXPECT_EQ(GrayOf<float>("ovkiColorToGray_32f_AC4C1R", {1, 1, 1, nan}, 1, {0.25f, 0.5f, 0.25f}),
            (std::vector<float>{1}));
}

// (1, 1e16, -1e16) sums to 0 in the first grouping and to 1 in the second, which every second
// pixel of each block of four takes; the blocks start one pixel later when the destination lies
// 8 bytes past a multiple of 16.
TEST(Gray, DoublePixelsInPairsSumTheOtherWayRound) {
  const std::array<double, 3> ones{1, 1, 1};
  const auto run = [&](int width, int misalign) {
    const std::vector<double> src = Repeat<double>({1, 1e16, -1e16}, width);
    // The alignment makes `misalign` decide the case: 0 starts on a multiple of 16, 1 starts 8
    // bytes past it. Sixteen doubles leave room for 8 pixels plus that offset.
    alignas(16) double dst[16];
    // Called directly, since the destination's address matters here. The source step is 24 bytes a
    // pixel, three doubles.
    EXPECT_EQ(ovkiColorToGray_64f_C3C1R(src.data(), 24 * width, dst + misalign, 8 * width,
                                        {width, 1}, ones.data()),
              StatusOk);
    return std::vector<double>(dst + misalign, dst + misalign + width);
  };
  // Doubles near 1e16 are 2 apart, so (1 + 1e16) - 1e16 loses the 1, while 1 + (1e16 - 1e16) keeps
  // it. At width 7 the three pixels left after the block all take the first grouping; with
  // misalign 1 a single pixel goes ahead of the block.
  EXPECT_EQ(run(8, 0), (std::vector<double>{0, 1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(run(7, 0), (std::vector<double>{0, 1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(run(6, 1), (std::vector<double>{0, 0, 1, 0, 1, 0}));
  const auto fourChannels = Apply<double, double>("ovkiColorToGray_64f_AC4C1R", {4, 1},
                                                  {Repeat<double>({1, 1e16, -1e16, 0}, 4)},
                                                  {const_cast<double*>(ones.data())});
  // With four channels all four pixels sum in the first grouping.
  EXPECT_EQ(fourChannels[0], Repeat<double>({0}, 4));
}

TEST(GrayToColour, EveryPixelTakesTheSameCopiesWhicheverPathWritesIt) {
  // Going through every width up to 21 moves the end of the row across the group sizes. The sample
  // values differ from column to column, so a copy taken from the wrong pixel shows up; 20 x 37 =
  // 740 wraps to 228.
  for (int width = 1; width <= 21; ++width) {
    std::vector<uint8_t> gray(width);
    std::vector<uint16_t> words(width);
    for (int x = 0; x < width; ++x)
      gray[x] = static_cast<uint8_t>(x * 37), words[x] = static_cast<uint16_t>(x * 3119);
    std::vector<uint8_t> three, four;
    std::vector<uint16_t> wordsFour;
    for (int x = 0; x < width; ++x) {
      three.insert(three.end(), {gray[x], gray[x], gray[x]});
      four.insert(four.end(), {gray[x], gray[x], gray[x], 0xA1});
      wordsFour.insert(wordsFour.end(), {words[x], words[x], words[x], 0xFFFF});
    }
    EXPECT_EQ(Apply("ovkiGrayToRGB_8u_C1C3R", {width, 1}, {gray})[0], three) << width;
    EXPECT_EQ(Apply("ovkiGrayToRGB_8u_C1C4R", {width, 1}, {gray}, {int64_t{0xA1}})[0], four);
    EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiGrayToRGB_16u_C1C4R", {width, 1}, {words},
                                         {int64_t{0xFFFF}})[0]),
              wordsFour);
  }
}

TEST(GrayToColour, AFloatAlphaArrivesBitForBit) {
  const float payload = std::bit_cast<float>(0x7FA12345u);  // a signalling NaN
  // The output is read as uint32_t because a NaN compares unequal even to itself. Arithmetic on
  // the alpha would also quiet it, turning 0x7FA12345 into 0x7FE12345.
  const auto out =
      Apply<uint32_t, float>("ovkiGrayToRGB_32f_C1C4R", {5, 1}, {{1, 2, 3, 4, 5}}, {payload});
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(out[0][4 * x + 2], std::bit_cast<uint32_t>(static_cast<float>(x + 1)));
    EXPECT_EQ(out[0][4 * x + 3], 0x7FA12345u);
  }
}

}  // namespace
}  // namespace ovk::test
