/*
 * Pins the Lab conversions in both directions to known colours, through Apply. Encoding and
 * decoding are checked separately, because the decoder does not restore dark colours exactly.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

const std::vector<uint8_t> White{255, 255, 255}, Black{0, 0, 0}, Gray{128, 128, 128}, Dark{1, 1, 1},
    Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

// Seventeen pixels take every lane of a block and the tail of a row.
TEST(Lab, EightBitColoursEncode) {
  const std::vector<uint8_t> colours = White + Black + Gray + Dark + Red + Green + Blue;
  // Samples are taken as linear light: gray is 116 x cbrt(128 / 255) - 16 = 76.2, and x 2.55 that
  // is 194. Dark lies on the linear segment, 903.3 / 255 x 2.55 = 9. A neutral a or b is 128.
  const std::vector<uint8_t> expected{255, 128, 128, 0,   128, 128, 194, 128, 128, 9, 128,
                                      128, 136, 208, 195, 224, 42,  211, 82,  207, 20};
  const std::vector<uint8_t> row = Repeat(colours, 2) + Red + Blue + Gray;
  const std::vector<uint8_t> lab =
      Repeat(expected, 2) + std::vector<uint8_t>{136, 208, 195, 82, 207, 20, 194, 128, 128};
  EXPECT_EQ(Apply("ovkiRGBToLab_8u_C3R", {17, 1}, {row})[0], lab);
  std::vector<uint8_t> bgr = row;
  for (size_t i = 0; i < bgr.size(); i += 3) std::swap(bgr[i], bgr[i + 2]);
  EXPECT_EQ(Apply("ovkiBGRToLab_8u_C3R", {17, 1}, {bgr})[0], lab);
}

// b of white is a little below 0 and truncates.
TEST(Lab, SixteenBitEncodingTruncates) {
  // Zero for a and b is 128 x 255 = 32640, not the middle of the 16-bit range.
  EXPECT_EQ((Apply<uint16_t>("ovkiBGRToLab_8u16u_C3R", {2, 1}, {White + Black})[0]),
            (std::vector<uint16_t>{65535, 32640, 32639, 0, 32640, 32640}));
}

TEST(Lab, FloatWhiteAndBlackAreExact) {
  EXPECT_EQ((Apply<float, float>("ovkiRGBToLab_32f_C3R", {2, 1}, {{1, 1, 1, 0, 0, 0}})[0]),
            (std::vector<float>{100, 0, 0, 0, 0, 0}));
}

// The cubes have no linear segment, so black comes back as 1, 1, 1.
TEST(Lab, DecodingCubesWithoutALinearSegment) {
  EXPECT_EQ(Apply("ovkiLabToRGB_8u_C3R", {3, 1}, {{0, 128, 128, 255, 128, 128, 128, 128, 128}})[0],
            (std::vector<uint8_t>{1, 1, 1, 255, 255, 255, 47, 47, 47}));
  // Black decodes to (16 / 116)^3 x 255 = 0.67, which the 8-bit form above rounds to 1 and this
  // one truncates to 0. Apply names the destination type first.
  EXPECT_EQ((Apply<uint8_t, uint16_t>("ovkiLabToBGR_16u8u_C3R", {2, 1},
                                      {{0, 32640, 32640, 65535, 32640, 32640}})[0]),
            (std::vector<uint8_t>{0, 0, 0, 254, 255, 254}));
  const auto rgb = Apply<float, float>("ovkiLabToRGB_32f_C3R", {2, 1}, {{0, 0, 0, 100, 0, 0}})[0];
  EXPECT_NEAR(rgb[0], 0.0026241, 1e-7);
  // White misses 1 by a few last bits in red and blue, so these exact comparisons also fix the
  // order of the arithmetic.
  EXPECT_EQ(rgb[3], 1.0000007f);
  EXPECT_EQ(rgb[4], 1.0f);
  EXPECT_EQ(rgb[5], 0.99999952f);
}

}  // namespace
}  // namespace ovk::test
