/*
 * Checks the LUV conversions in both directions against known pixels, for 8-bit, 16-bit and float
 * samples. Each test hands Apply an export's name, a width and height and the source planes, then
 * looks at plane 0 of the result. Row widths decide whether a pixel falls in the vector body or in
 * the tail, since the two can round differently.
 */
#include <cmath>

#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(Luv, EightBitColoursEncode) {
  const std::vector<uint8_t> rgb{255, 255, 255, 0, 0, 0,   128, 128, 128, 1,  1,
                                 1,   255, 0,   0, 0, 255, 0,   0,   0,   255};
  // The four greys, white, black, 128 and 1, share U = 97 and V = 136, the codes of zero chroma;
  // red, green and blue follow.
  const std::vector<uint8_t> luv{255, 97,  136, 0,   97,  136, 194, 97, 136, 9, 97,
                                 136, 135, 223, 173, 223, 37,  241, 82, 90,  9};
  EXPECT_EQ(Apply("ovkiRGBToLUV_8u_C3R", {7, 1}, {rgb})[0], luv);
  std::vector<uint8_t> bgr = rgb;
  // Swapping the first and third samples keeps the colours but stores them as BGR, so one expected
  // row serves both exports.
  for (size_t i = 0; i < bgr.size(); i += 3) std::swap(bgr[i], bgr[i + 2]);
  EXPECT_EQ(Apply("ovkiBGRToLUV_8u_C3R", {7, 1}, {bgr})[0], luv);
}

// Five pixels: four in the body, one in the tail.
TEST(Luv, SixteenBitBodyAndTailRoundApart) {
  const auto convert = [](const char* label, std::vector<uint16_t> pixel, int channels) {
    // A fourth channel, if there is one, is filled with 0.
    pixel.resize(channels, 0);
    return Apply<uint16_t, uint16_t>(label, {5, 1}, {Repeat(pixel, 5)})[0];
  };
  const std::vector<uint16_t> white{65535, 65535, 65535};
  EXPECT_EQ(convert("ovkiRGBToLUV_16u_C3R", white, 3)[0], 65534);
  // The tail's first sample is at 4 x channels: 12 for C3 and 16 for AC4.
  EXPECT_EQ(convert("ovkiRGBToLUV_16u_C3R", white, 3)[12], 65535);
  EXPECT_EQ(convert("ovkiRGBToLUV_16u_AC4R", white, 4)[16], 65534);
  EXPECT_EQ(convert("ovkiRGBToLUV_16u_C3R", {0, 0, 0}, 3), Repeat<uint16_t>({0, 24807, 35019}, 5));
  // Signed codes are the unsigned ones less 32768: 24807 becomes -7961 and 35019 becomes 2251.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiRGBToLUV_16s_C3R", {5, 1},
                                     {Repeat<int16_t>({-32768, -32768, -32768}, 5)})[0]),
            Repeat<int16_t>({-32768, -7961, 2251}, 5));
}

TEST(Luv, FloatWhiteBlackAndRed) {
  const auto luv =
      Apply<float, float>("ovkiRGBToLUV_32f_C3R", {3, 1}, {{1, 1, 1, 0, 0, 0, 1, 0, 0}})[0];
  EXPECT_NEAR(luv[0], 100, 1e-4);
  EXPECT_NEAR(luv[1], 0, 1e-3);
  EXPECT_NEAR(luv[2], 0, 1e-3);
  EXPECT_EQ(luv[3], 0.0f);
  // Negative zero equals zero, so only signbit shows that black's U and V are -0.
  EXPECT_TRUE(std::signbit(luv[4]) && std::signbit(luv[5]) && luv[4] == 0 && luv[5] == 0);
  EXPECT_NEAR(luv[6], 53.2406, 1e-4);
  EXPECT_NEAR(luv[7], 175.015, 1e-3);
  EXPECT_NEAR(luv[8], 37.7523, 1e-4);
}

// Y beyond the seeds of the cube root once gave L = -16 or read past them. The first four pixels
// are the body of the row, the fifth its tail.
TEST(Luv, FloatLightnessOfBrightSourcesFollowsTheCubeRoot) {
  for (const char* label : {"ovkiRGBToLUV_32f_C3R", "ovkiRGBToLUV_32f_AC4R"}) {
    const int channels = std::string(label).ends_with("AC4R") ? 4 : 3;
    for (const float y : {1.01f, 1.02f, 2.0f, 1e20f, std::nanf("")}) {
      std::vector<float> pixel(channels, y);
      const auto luv = Apply<float, float>(label, {5, 1}, {Repeat(pixel, 5)})[0];
      for (int x = 0; x < 5; ++x) {
        const float l = luv[x * channels];
        // NaN fails every comparison, EXPECT_NEAR included, so it needs its own check.
        if (std::isnan(y)) {
          EXPECT_TRUE(std::isnan(l)) << label;
        } else {
          // The tolerance grows with L: about 0.0013 for y = 2, where L is 130.15, but thousands
          // for y = 1e20, where L is about 5.4e8.
          EXPECT_NEAR(l, 116 * std::cbrt(double{y}) - 16, 1e-5 * l) << label << " " << y;
        }
      }
    }
  }
}

// Six pixels of an RGB row are all its tail; every BGR pixel takes the same scalar code.
TEST(Luv, EightBitDecodesPixelByPixel) {
  const std::vector<uint8_t> luv{255, 97, 136, 0,  97, 136, 135, 223, 173,
                                 223, 37, 241, 82, 90, 9,   194, 97,  136};
  // Decoding does not quite undo encoding: white returns as 255, 254, 255 and grey 128 as 129,
  // 127, 128.
  const std::vector<uint8_t> rgb{255, 254, 255, 0, 0, 0,   253, 0,   0,
                                 1,   253, 0,   0, 0, 255, 129, 127, 128};
  EXPECT_EQ(Apply("ovkiLUVToRGB_8u_C3R", {6, 1}, {luv})[0], rgb);
  std::vector<uint8_t> bgr = rgb;
  for (size_t i = 0; i < bgr.size(); i += 3) std::swap(bgr[i], bgr[i + 2]);
  EXPECT_EQ(Apply("ovkiLUVToBGR_8u_C3R", {6, 1}, {luv})[0], bgr);
}

// With L at its lowest code the result is black whatever the chroma, here an arbitrary 200 and 31.
TEST(Luv, NoLightnessIsBlackInBodyAndTail) {
  EXPECT_EQ(Apply("ovkiLUVToRGB_8u_C3R", {9, 1}, {Repeat({0, 200, 31}, 9)})[0],
            Repeat({0, 0, 0}, 9));
  // The source alpha is 0, yet -4370 comes back, because the conversion leaves that sample
  // unwritten.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiLUVToRGB_16s_AC4R", {5, 1},
                                     {Repeat<int16_t>({-32768, -7961, 2251, 0}, 5)})[0]),
            Repeat<int16_t>({-32768, -32768, -32768, -4370}, 5));
}

// Three pixels are too few for a body of four, so white, black and red all take the tail.
TEST(Luv, SixteenBitTailRounds) {
  EXPECT_EQ(
      (Apply<uint16_t, uint16_t>("ovkiLUVToRGB_16u_C3R", {3, 1},
                                 {{65535, 24807, 35019, 0, 24807, 35019, 34891, 57207, 44462}})[0]),
      (std::vector<uint16_t>{65535, 65535, 65534, 0, 0, 0, 65534, 0, 0}));
}

TEST(Luv, FloatDecodesAndClamps) {
  const auto rgb =
      Apply<float, float>("ovkiLUVToRGB_32f_C3R", {3, 1}, {{100, 0, 0, 0, 0, 0, 5, 0, 0}})[0];
  EXPECT_NEAR(rgb[0], 0.9999943, 1e-7);
  EXPECT_EQ(rgb[1], 1.0f);
  EXPECT_EQ(rgb[2], 1.0f);
  EXPECT_EQ(rgb[3] + rgb[4] + rgb[5], 0.0f);
  // L = 5 is on the linear part of the curve, 5 / 903.3 = 0.005535. The cube law would give (21 /
  // 116)^3 = 0.00593, far outside the tolerance.
  for (int i = 6; i < 9; ++i) EXPECT_NEAR(rgb[i], 0.0055352, 1e-7);
}

}  // namespace
}  // namespace ovk::test
