/*
 * Checks the full-resolution converters on single rows, where the column decides between a
 * truncating and a rounding form.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(YCbCr444, BlackWhiteAndRedEncode) {
  EXPECT_EQ(Apply("ovkiRGBToYCbCr_8u_C3P3R", {3, 1}, {{0, 0, 0, 255, 255, 255, 255, 0, 0}}),
            (Planes<>{{16, 235, 82}, {128, 128, 90}, {128, 128, 240}}));
}

// Gray 1 is about 16.86: the first 16 columns truncate to 16 and the seventeenth rounds to 17.
TEST(YCbCr444, TheColumnDecidesTheForm) {
  EXPECT_EQ(Apply("ovkiRGBToYCbCr_8u_C3R", {17, 1}, {Repeat({1, 1, 1}, 17)})[0],
            Repeat({16, 128, 128}, 16) + Repeat({17, 128, 128}, 1));
}

// In the second pixel red and blue overflow and clamp to 255, while green stays in range at 125.
TEST(YCbCr444, DecodingSaturatesAndOrdersTheChannels) {
  EXPECT_EQ(Apply("ovkiYCbCrToRGB_8u_C3R", {2, 1}, {{16, 128, 128, 255, 255, 255}}),
            (Planes<>{{0, 0, 0, 255, 125, 255}}));
  EXPECT_EQ(Apply("ovkiYCbCrToBGR_8u_P3C4R", {1, 1}, {{82}, {90}, {240}}, {7}),
            (Planes<>{{0, 1, 255, 7}}));
}

TEST(YCbCr444, TruncatingFormsMake254OfWhite) {
  EXPECT_EQ(Apply("ovkiYCbCrToRGB_8u_AC4R", {1, 1}, {{235, 128, 128, 0}}),
            (Planes<>{{254, 254, 254, Unwritten}}));
  // White comes to about 254.9, so the first four columns truncate to 254 and the last three give
  // 255.
  const Planes<> white{Repeat({235}, 7), Repeat({128}, 7), Repeat({128}, 7)};
  EXPECT_EQ(Apply("ovkiYCbCrToRGB_8u_P3R", {7, 1}, white),
            Planes<>(3, Repeat({254}, 4) + Repeat({255}, 3)));
}

// As when the caller passes the second byte of an image whose alpha comes first.
TEST(YCbCr444, TheLastAlphaByteNeedNotExist) {
  // Each buffer has 63 bytes, one short of 16 four-byte pixels, and ends at a page boundary, so
  // touching the absent alpha byte would cross into the next page.
  const Buffer src(4 * 16 - 1, 1, Placement::PageEnd), dst(4 * 16 - 1, 1, Placement::PageEnd);
  EXPECT_EQ(ovkiRGBToYCbCr_8u_AC4R(src.origin(), 0, dst.origin(), 0, {16, 1}), StatusOk);
  EXPECT_EQ(ovkiYCbCrToRGB_8u_AC4R(src.origin(), 0, dst.origin(), 0, {16, 1}), StatusOk);
}

}  // namespace
}  // namespace ovk::test
