/*
 * Pins the conversions between RGB and XYZ at chosen pixels: the 8-bit body against its tail,
 * 16-bit scaling and saturation, and float clamping. Apart from NaN, results are compared exactly,
 * so even a change in the last bit fails.
 */
#include <cmath>

#include "support/samples.h"

namespace ovk::test {
namespace {

// The last width % 8 pixels of a C3 row and width % 4 of an AC4 row are the tail.
TEST(Xyz, EightBitBodyAndTailDifferByAUnit) {
  EXPECT_EQ(Apply("ovkiRGBToXYZ_8u_C3R", {9, 1}, {Repeat({255, 255, 255}, 9)})[0],
            Repeat({242, 255, 255}, 8) + Repeat({242, 254, 255}, 1));
  // Six pixels leave 6 % 4 = 2 for the tail. The source alpha of 1 never reaches the result.
  EXPECT_EQ(Apply("ovkiRGBToXYZ_8u_AC4R", {6, 1}, {Repeat({128, 128, 128, 1}, 6)})[0],
            Repeat({121, 128, 139, Unwritten}, 4) + Repeat({121, 127, 139, Unwritten}, 2));
}

TEST(Xyz, EightBitPrimariesAndClamps) {
  // Width 1 is all tail and width 8 all body, so each colour takes both paths.
  for (const int width : {1, 8}) {
    EXPECT_EQ(Apply("ovkiRGBToXYZ_8u_C3R", {width, 1}, {Repeat({255, 0, 0}, width)})[0],
              Repeat({105, 54, 4}, width));
    EXPECT_EQ(Apply("ovkiXYZToRGB_8u_C3R", {width, 1}, {Repeat({0, 255, 0}, width)})[0],
              Repeat({0, 255, 0}, width));
    EXPECT_EQ(Apply("ovkiXYZToRGB_8u_C3R", {width, 1}, {Repeat({0, 0, 0}, width)})[0],
              Repeat({0, 0, 0}, width));
  }
}

// -4370 is an untouched alpha sample, 0xEEEE.
TEST(Xyz, SixteenBitTruncatesAndSaturates) {
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiRGBToXYZ_16u_C3R", {5, 1},
                                       {Repeat<uint16_t>({65535, 65535, 65535}, 5)})[0]),
            Repeat<uint16_t>({62288, 65535, 65535}, 5));
  // X of white is 62288 - 32768 = 29520, the unsigned result above shifted to signed.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiRGBToXYZ_16s_AC4R", {2, 1},
                                     {{-32768, -32768, -32768, 5, 32767, 32767, 32767, 6}})[0]),
            (std::vector<int16_t>{-32768, -32768, -32768, -4370, 29520, 32767, 32767, -4370}));
}

TEST(Xyz, FloatClampsZForwardAndEveryChannelBack) {
  const float nan = std::nanf("");
  const auto forward =
      Apply<float, float>("ovkiRGBToXYZ_32f_C3R", {2, 1}, {{1, 1, 1, 0, 0, nan}})[0];
  // The sum is written out so that it rounds in float as the conversion does.
  EXPECT_EQ(forward[0], 0.41245300f + 0.35758000f + 0.18042300f);
  EXPECT_EQ(forward[1], 1.0f);
  EXPECT_EQ(forward[2], 1.0f);
  EXPECT_TRUE(std::isnan(forward[3]) && std::isnan(forward[4]));
  // The NaN blue sample reaches X and Y, but Z comes out as 0. On the way back NaN survives in all
  // three channels.
  EXPECT_EQ(forward[5], 0.0f);

  const auto back =
      Apply<float, float>("ovkiXYZToRGB_32f_AC4R", {2, 1}, {{0, 1, 0, 7, nan, 0, 0, 7}})[0];
  // Y alone gives about -1.54, 1.88 and -0.20 before the clamp.
  EXPECT_EQ(back[0], 0.0f);
  EXPECT_EQ(back[1], 1.0f);
  EXPECT_EQ(back[2], 0.0f);
  EXPECT_TRUE(std::isnan(back[4]) && std::isnan(back[5]) && std::isnan(back[6]));
}

}  // namespace
}  // namespace ovk::test
