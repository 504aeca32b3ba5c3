/*
 * Feeds one or two rows of pixels to the converters by label and compares exact bytes, because
 * vector groups, scalar pairs and a lone last pixel may round differently. Widths are chosen so
 * that a row passes from one form into the next. Where an export skips a column, the expected
 * plane holds Unwritten there, so the tests also pin what must stay untouched.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(Pairs, WhiteAndBlackKeepNeutralChromaInEveryForm) {
  for (const char* label : {"ovkiRGBToYCbCr422_8u_C3C2R", "ovkiRGBToYCrCb422_8u_C3C2R",
                            "ovkiBGRToYCbCr422_8u_C3C2R", "ovkiBGRToCbYCr422_709HDTV_8u_C3C2R"}) {
    SCOPED_TRACE(label);
    // The HDTV label differs twice: chroma comes before luma, and white and black are 254 and 1
    // instead of 235 and 16.
    const bool hdtv = std::string(label).find("HDTV") != std::string::npos;
    const auto pixel = [&](uint8_t y) {
      return hdtv ? std::vector<uint8_t>{128, y} : std::vector<uint8_t>{y, 128};
    };
    // 40 columns cross the groups, the single group of 8 and the scalar pairs.
    EXPECT_EQ(Apply(label, {40, 1}, {Repeat({255, 255, 255}, 40)})[0],
              Repeat(pixel(hdtv ? 254 : 235), 40));
    EXPECT_EQ(Apply(label, {40, 1}, {Repeat({0, 0, 0}, 40)})[0], Repeat(pixel(hdtv ? 1 : 16), 40));
  }
}

// The groups truncate luma; the pairs after them round the first of each pair only.
TEST(Pairs, TheColumnDecidesTheLuma) {
  // Gray 1 is 16 + 219/255, about 16.86. Columns 0 to 7 truncate to 16, the pair at 8 and 9 gives
  // 17 then 16, and the lone column 10 counts as the first of a pair, so 17.
  EXPECT_EQ(Apply("ovkiRGBToYCbCr422_8u_C3C2R", {11, 1}, {Repeat({1, 1, 1}, 11)})[0],
            Repeat({16, 128}, 8) + Repeat({17, 128, 16, 128}, 1) + Repeat({17, 128}, 1));
}

TEST(Pairs, OddWidthsEndInHalfAGroupOrNothing) {
  const std::vector<uint8_t> blue = Repeat({0, 0, 255}, 5);
  // A lone pixel has room for luma and one chroma byte, here Cr 110, and the Cb of 240 is dropped.
  EXPECT_EQ(Apply("ovkiRGBToYCrCb422_8u_C3C2R", {1, 1}, {{0, 0, 255}}), (Planes<>{{41, 110}}));
  // This planar export skips the fifth column entirely, luma included.
  EXPECT_EQ(Apply("ovkiRGBToYCbCr422_8u_C3P3R", {5, 1}, {blue}),
            (Planes<>{{41, 41, 41, 41, Unwritten}, {240, 240, Unwritten}, {110, 110, Unwritten}}));
  // The BGR planar export does write the last luma, but no chroma for it.
  EXPECT_EQ(Apply("ovkiBGRToYCbCr422_8u_C3P3R", {3, 1}, {{255, 0, 0, 255, 0, 0, 255, 0, 0}}),
            (Planes<>{{41, 41, 41}, {240, Unwritten}, {110, Unwritten}}));
  EXPECT_EQ(Apply("ovkiBGRToCbYCr422_8u_AC4C2R", {1, 1}, {{255, 0, 0, 9}}), (Planes<>{{240, 41}}));
}

TEST(Pairs, Hdtv709LimitsEveryByte) {
  // Picks the first byte of each Cb Y Cr Y group, so 40 columns give 20 samples.
  const auto cb = [](const std::vector<uint8_t>& packed) {
    std::vector<uint8_t> samples;
    for (size_t i = 0; i < packed.size(); i += 4) samples.push_back(packed[i]);
    return samples;
  };
  for (const char* label :
       {"ovkiBGRToCbYCr422_709HDTV_8u_C3C2R", "ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R"}) {
    const int bytes = std::string(label).find("AC4") != std::string::npos ? 4 : 3;
    const auto row = [&](uint8_t b, uint8_t g, uint8_t r) {
      return Repeat(bytes == 4 ? std::vector<uint8_t>{b, g, r, 0} : std::vector<uint8_t>{b, g, r},
                    40);
    };
    // Blue drives Cb to its top and yellow to its bottom, so the limits show as 254 and 1 rather
    // than 255 and 0.
    EXPECT_EQ(cb(Apply(label, {40, 1}, {row(255, 0, 0)})[0]), Repeat({254}, 20)) << label;
    EXPECT_EQ(cb(Apply(label, {40, 1}, {row(0, 255, 255)})[0]), Repeat({1}, 20)) << label;
  }
}

// A saturated red: the first pair lacks the quarter of its left neighbour.
TEST(Pairs, FilteredChromaSpansThreePixels) {
  // Full red has Cb 90 and Cr 240. With three quarters of the weight, the first pair gives 128 -
  // 0.75 * 38 = 99.5, stored as 100, and 128 + 0.75 * 112 = 212.
  EXPECT_EQ(Apply("ovkiRGBToCbYCr422_8u_C3C2R", {5, 1}, {Repeat({255, 0, 0}, 5)})[0],
            (std::vector<uint8_t>{100, 82, 212, 82, 90, 82, 240, 82, 90, 82}));
  // The expected row comes from the plain export fed with mapped grays, 1 as 4 and 3 as 14, so the
  // curve is checked as a step on the input channels.
  EXPECT_EQ(Apply("ovkiRGBToCbYCr422Gamma_8u_C3C2R", {6, 1},
                  {Repeat({1, 1, 1}, 3) + Repeat({3, 3, 3}, 3)}),
            Apply("ovkiRGBToCbYCr422_8u_C3C2R", {6, 1},
                  {Repeat({4, 4, 4}, 3) + Repeat({14, 14, 14}, 3)}));
}

// The last pixel of an odd row takes the other chroma byte from the pair before it: it comes out
// as the first pixel of a pair with that chroma.
TEST(Pairs, TheLonePixelBorrowsChroma) {
  // In the first case the third pixel has luma 150 and its own chroma 200, and borrows 240 from
  // the pair before. The even row states that same pixel as a full pair.
  const struct {
    const char* label;
    std::vector<uint8_t> odd, even;
  } cases[] = {
      {"ovkiYCbCr422ToBGR_8u_C2C3R", {100, 90, 100, 240, 150, 200}, {150, 200, 150, 240}},
      {"ovkiYCrCb422ToRGB_8u_C2C4R", {100, 90, 100, 240, 150, 200}, {150, 200, 150, 240}},
      {"ovkiYCbCr422ToRGB_8u_C2P3R", {100, 90, 100, 240, 150, 200}, {150, 200, 150, 240}},
      {"ovkiCbYCr422ToRGB_8u_C2C3R", {90, 100, 240, 100, 200, 150}, {200, 150, 240, 150}},
      {"ovkiYUV422ToRGB_8u_C2C3R", {100, 90, 100, 240, 150, 200}, {150, 200, 150, 240}},
  };
  for (const auto& [label, odd, even] : cases) {
    const Planes<> three = Apply(label, {3, 1}, {odd}), two = Apply(label, {2, 1}, {even});
    for (size_t plane = 0; plane < three.size(); ++plane) {
      // The row is three pixels wide, so a third of a plane is one pixel: 3 or 4 bytes when
      // interleaved, 1 in a separate plane.
      const size_t bytes = three[plane].size() / 3;
      EXPECT_TRUE(std::equal(three[plane].end() - bytes, three[plane].end(), two[plane].begin()))
          << label;
    }
  }
}

// In a row of one pixel, the one chroma byte serves for both.
TEST(Pairs, ARowOfOnePixelHasOneChromaByte) {
  for (const char* label : {"ovkiYCbCr422ToRGB_8u_C2C3R", "ovkiYCrCb422ToBGR_8u_C2C4R",
                            "ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R"}) {
    // Both chroma bytes are equal in this pair, 180 where luma leads and 60 where chroma leads,
    // which is what sharing one byte must amount to.
    const Planes<> two = Apply(label, {2, 1}, {{60, 180, 60, 180}});
    const Planes<> one = Apply(label, {1, 1}, {{60, 180}});
    EXPECT_TRUE(std::equal(one[0].begin(), one[0].end(), two[0].begin())) << label;
  }
}

TEST(Pairs, TheColumnDecidesTheRoundingOfWhite) {
  const Planes<> white{Repeat({235}, 10), Repeat({128}, 5), Repeat({128}, 5)};
  EXPECT_EQ(Apply("ovkiYCbCr422ToBGR_8u_P3C3R", {10, 1}, white)[0],
            Repeat({255}, 24) + Repeat({254}, 6));
  // Eleven columns round up to 6 chroma samples, yet the last column is not decoded and its three
  // bytes stay Unwritten.
  const Planes<> odd{Repeat({235}, 11), Repeat({128}, 6), Repeat({128}, 6)};
  EXPECT_EQ(Apply("ovkiYCbCr422ToBGR_8u_P3C3R", {11, 1}, odd)[0],
            Repeat({255}, 24) + Repeat({254}, 6) + Repeat({Unwritten}, 3));
}

TEST(Pairs, TheFourthByteOfASourceTakesNoPart) {
  const auto image = [](uint8_t alpha) {
    // Two rows of 19 four-byte pixels. The odd width takes in the end of the row as well as the
    // groups.
    std::vector<uint8_t> samples(4 * 19 * 2);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = i % 4 == 3 ? alpha : static_cast<uint8_t>(i * 37);
    return Planes<>{samples};
  };
  for (const char* label : {"ovkiBGRToYCbCr422_8u_AC4C2R", "ovkiBGRToYCbCr422_8u_AC4P3R",
                            "ovkiBGRToCbYCr422_8u_AC4C2R", "ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R",
                            "ovkiRGBToYUV_8u_AC4R", "ovkiBGRToYUV420_8u_AC4P3R"}) {
    EXPECT_EQ(Apply(label, {19, 2}, image(0)), Apply(label, {19, 2}, image(255))) << label;
  }
}

// Luma is copied without range expansion, and an odd width loses no column.
TEST(Pairs, GrayIsTheLumaBytes) {
  EXPECT_EQ(Apply("ovkiYCbCr422ToGray_8u_C2C1R", {3, 1}, {{10, 1, 20, 2, 30, 3}}),
            (Planes<>{{10, 20, 30}}));
}

}  // namespace
}  // namespace ovk::test
