/*
 * Checks the HLS conversions on small rows whose results can be worked out by hand, mostly by
 * running an export by name through Apply and comparing the planes it returns. Rows of five pixels
 * bring out the differences between a group of four and a leftover pixel. The argument checks call
 * the exports directly, since there the status is the result.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

// Every third sample, from `first` on.
template <class T>
std::vector<T> Every3(const std::vector<T>& samples, size_t first) {
  std::vector<T> picked;
  // In a packed HLS row, a start of 0 picks hue, 1 lightness and 2 saturation.
  for (size_t i = first; i < samples.size(); i += 3) picked.push_back(samples[i]);
  return picked;
}

// Primary hues and gray do not depend on the reciprocal estimate, though 8-bit saturation does.
TEST(Hls, PrimariesAndGrayInEveryType) {
  const std::vector<uint8_t> hls8 =
      Apply("ovkiRGBToHLS_8u_C3R", {4, 1}, {{255, 0, 0, 0, 255, 0, 0, 0, 255, 100, 100, 100}})[0];
  // Hue spreads a full turn over 255, so green at 120 degrees is 255 / 3 = 85 and blue is 170.
  // Lightness of a primary is (255 + 0) / 2 = 127.5, cut to 127.
  EXPECT_EQ(Every3(hls8, 0), (std::vector<uint8_t>{0, 85, 170, 0}));
  EXPECT_EQ(Every3(hls8, 1), (std::vector<uint8_t>{127, 127, 127, 100}));
  // Gray's saturation is the one compared here, as the estimate can shift that of the primaries.
  EXPECT_EQ(hls8[11], 0);
  EXPECT_EQ(
      (Apply<uint16_t, uint16_t>("ovkiRGBToHLS_16u_C3R", {2, 1}, {{0, 65535, 0, 0, 0, 65535}})),
      (Planes<uint16_t>{{21845, 32767, 65535, 43690, 32767, 65535}}));
  // The signed type puts zero at -32768, so this is black.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiRGBToHLS_16s_C3R", {1, 1}, {{-32768, -32768, -32768}})),
            (Planes<int16_t>{{-32768, -32768, -32768}}));
  // The last pixel's max - min, about 8.9e-8, is below 2^-23: it counts as gray.
  const Planes<float> hls = Apply<float, float>("ovkiRGBToHLS_32f_C3R", {3, 1},
                                                {{1, 0, 0, 0, 1, 0, 0.25f, 0.2500001f, 0.25f}});
  EXPECT_EQ(hls[0][0], 0.0f);
  EXPECT_EQ(hls[0][1], 0.5f);
  EXPECT_EQ(hls[0][2], 1.0f);
  EXPECT_EQ(hls[0][3], 120.0f / 360.0f);
  EXPECT_EQ(hls[0][6], 0.0f);
  EXPECT_FLOAT_EQ(hls[0][7], 0.25f);
  EXPECT_EQ(hls[0][8], 0.0f);
}

TEST(Hls, InverseTruncatesAndTakesTheFullTurnAsNone) {
  // For (0, 127, 255) the top channel is 2 x 127 = 254 and the others 0. For (0, 128, 255) the
  // others are 2 x 128 - 255 = 1, and the top, 255 on paper, truncates to 254. Hue 255 gives the
  // same red as hue 0.
  const Planes<> hls{{0,   128, 255, 85,  128, 255, 170, 128, 255, 0, 127,
                      255, 0,   255, 255, 255, 128, 255, 200, 77,  0}};
  EXPECT_EQ(Apply("ovkiHLSToRGB_8u_C3R", {7, 1}, hls),
            (Planes<>{{254, 1,   1,   1,   254, 1, 1, 1,  254, 254, 0,
                       0,   255, 255, 255, 254, 1, 1, 77, 77,  77}}));
}

// Five pixels: the first four are a group, the fifth is left over.
TEST(Hls, InverseFormsDependOnThePlaceInTheRow) {
  const auto sixteen = [](std::vector<uint16_t> pixel) {
    return Apply<uint16_t, uint16_t>("ovkiHLSToRGB_16u_C3R", {5, 1}, {Repeat(pixel, 5)})[0];
  };
  EXPECT_EQ(sixteen({0, 65535, 0}), Repeat<uint16_t>({65534}, 12) + Repeat<uint16_t>({65535}, 3));
  EXPECT_EQ(sixteen({0, 32769, 0}), Repeat<uint16_t>({32768}, 12) + Repeat<uint16_t>({32769}, 3));
  // On paper the channels are 65535, 1 and 1; here the leftover pixel drops to even values too,
  // unlike the grays above.
  EXPECT_EQ(sixteen({0, 32768, 65535}),
            Repeat<uint16_t>({65534, 0, 0}, 5));  // even only, so never full scale

  // Shifted by 32768 this is the same pixel, yet the signed form keeps the odd results 65535, 1
  // and 1.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiHLSToRGB_16s_C3R", {5, 1},
                                     {Repeat<int16_t>({-32768, 0, 32767}, 5)})),
            (Planes<int16_t>{Repeat<int16_t>({32767, -32767, -32767}, 5)}));

  // The top is 0.3 x 1.7 = 0.51, the bottom 0.6 - 0.51 = 0.09, and green 0.09 + 0.42 x 0.6 =
  // 0.342. Samples 12 to 14 are the leftover pixel, whose red and blue differ in the last bits.
  const std::vector<float> rgb = Apply<float, float>("ovkiHLSToRGB_32f_C3R", {5, 1},
                                                     {Repeat<float>({0.1f, 0.3f, 0.7f}, 5)})[0];
  EXPECT_EQ(rgb[0], 0.50999999f);
  EXPECT_EQ(rgb[2], 0.090000033f);
  EXPECT_EQ(rgb[12], 0.51000005f);
  EXPECT_EQ(rgb[14], 0.089999974f);
  EXPECT_EQ(rgb[1], rgb[13]);
  EXPECT_FLOAT_EQ(rgb[1], 0.342f);
}

TEST(HlsBgr, ChecksPointersThenStepsThenTheSize) {
  uint8_t pixels[16] = {};
  uint8_t* planes[4] = {pixels, pixels + 4, pixels + 8, pixels + 12};
  uint8_t* withNull[3] = {pixels, nullptr, pixels};
  EXPECT_EQ(ovkiBGRToHLS_8u_P3R(planes, 0, withNull, 0, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiBGRToHLS_8u_P3R(planes, 0, planes, 4, {0, 1}), StatusBadStep);
  EXPECT_EQ(ovkiHLSToBGR_8u_AP4C4R(planes, 4, pixels, -4, {1, 0}), StatusBadStep);
  // This packed form tests the size before the steps, so its zero steps go unreported until the
  // image has a pixel.
  EXPECT_EQ(ovkiBGRToHLS_8u_AC4R(pixels, 0, pixels, 0, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiBGRToHLS_8u_AC4R(pixels, 16, pixels, 0, {1, 1}), StatusBadStep);
}

TEST(HlsBgr, OrdersTheChannelsAndCarriesAlpha) {
  const Planes<> hls = Apply("ovkiBGRToHLS_8u_C3P3R", {3, 1}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}});
  EXPECT_EQ(hls[0], (std::vector<uint8_t>{0, 85, 170}));
  EXPECT_EQ(hls[1], (std::vector<uint8_t>{127, 127, 127}));
  EXPECT_EQ(Apply("ovkiHLSToBGR_8u_P3C3R", {3, 1}, {{0, 0, 9}, {128, 127, 60}, {255, 255, 0}}),
            (Planes<>{{1, 1, 254, 0, 0, 254, 60, 60, 60}}));
  EXPECT_EQ(Apply("ovkiBGRToHLS_8u_AC4P4R", {2, 1}, {{0, 0, 255, 17, 9, 9, 9, 230}})[3],
            (std::vector<uint8_t>{17, 230}));
  EXPECT_EQ(Apply("ovkiHLSToBGR_8u_AP4C4R", {1, 1}, {{0}, {128}, {255}, {42}}),
            (Planes<>{{1, 1, 254, 42}}));
}

}  // namespace
}  // namespace ovk::test
