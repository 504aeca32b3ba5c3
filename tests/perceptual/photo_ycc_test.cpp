/*
 * Pins the conversions between RGB and YCC at chosen pixels, for 8-bit, 16-bit and float samples,
 * and compares body with tail where they can differ. The last test also changes the rounding mode
 * in MXCSR, a register that the rest of the thread's code shares, and restores it before checking
 * what it measured.
 */
#include "frame/float_environment.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

// Rows of 9 pixels: 8 in the body of the 8-bit rows, 1 in their tail.
TEST(PhotoYcc, EightBitWhiteBlackAndPrimariesInBodyAndTail) {
  const std::vector<uint8_t> rgb{255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0, 255};
  const std::vector<uint8_t> ycc{181, 156, 137, 0, 156, 137, 54, 122, 232, 20, 254, 121};
  // Twelve pixels leave four for the tail, again white, black, red and blue, so both paths meet
  // all four colours.
  EXPECT_EQ(Apply("ovkiRGBToYCC_8u_C3R", {12, 1}, {Repeat(rgb, 3)}), Planes<>{Repeat(ycc, 3)});
  EXPECT_EQ(Apply("ovkiYCCToRGB_8u_C3R", {9, 1}, {Repeat({181, 156, 137}, 9)}),
            Planes<>{Repeat({245, 245, 245}, 9)});
  EXPECT_EQ(Apply("ovkiYCCToRGB_8u_C3R", {1, 1}, {{255, 255, 255}}), (Planes<>{{255, 194, 255}}));
}

TEST(PhotoYcc, BodyAndTailCanBeAUnitApart) {
  // Sample 8 * 3 is the luma of the ninth pixel, in the tail; sample 0 below is in the body.
  EXPECT_EQ(Apply("ovkiRGBToYCC_8u_C3R", {9, 1}, {Repeat({0, 0, 74}, 9)})[0][8 * 3], 5);
  EXPECT_EQ(Apply("ovkiRGBToYCC_8u_C3R", {9, 1}, {Repeat({0, 0, 74}, 9)})[0][0], 6);
  const Planes<> rgb = Apply("ovkiYCCToRGB_8u_AC4R", {5, 1}, {Repeat({1, 0, 139, 0}, 5)});
  EXPECT_EQ(rgb[0][0], 4);
  EXPECT_EQ(rgb[0][4 * 4], 5);
  const Planes<uint16_t> ycc = Apply<uint16_t, uint16_t>(
      "ovkiRGBToYCC_16u_C3R", {5, 1}, {Repeat<uint16_t>({58377, 34908, 29984}, 5)});
  EXPECT_EQ(ycc[0][0], 29503);
  EXPECT_EQ(ycc[0][4 * 3], 29504);
}

TEST(PhotoYcc, SixteenBitScalesAndSaturation) {
  EXPECT_EQ(
      (Apply<uint16_t, uint16_t>("ovkiRGBToYCC_16u_C3R", {2, 1}, {{65535, 65535, 65535, 0, 0, 0}})),
      (Planes<uint16_t>{{46744, 40092, 35209, 0, 40092, 35209}}));
  // Signed white is the unsigned result less 32768: 46744 - 32768 = 13976, and likewise 7324 and
  // 2441.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiRGBToYCC_16s_C3R", {5, 1},
                                     {Repeat<int16_t>({32767, 32767, 32767}, 5)})),
            (Planes<int16_t>{Repeat<int16_t>({13976, 7324, 2441}, 5)}));
  // White lifts all three above 65535. A C2 far below its offset drives R below 0, and G to
  // trunc(0.509 x 64133.2) = 32643.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiYCCToRGB_16s_C3R", {2, 1},
                                     {{32767, 7324, 2441, -32768, 7324, -32768}})),
            (Planes<int16_t>{{32767, 32767, 32767, -32768, 32643 - 32768, -32768}}));
}

TEST(PhotoYcc, FloatsAreClampedOnlyOnTheWayToRgb) {
  const Planes<float> rgb =
      Apply<float, float>("ovkiYCCToRGB_32f_C3R", {1, 1}, {{0.5f, 10.0f, 0.5372549f}});
  EXPECT_EQ(rgb[0][2], 1.0f);
  EXPECT_EQ(rgb[0][1], 0.0f);
  const Planes<float> ycc =
      Apply<float, float>("ovkiRGBToYCC_32f_C3R", {1, 1}, {{2.0f, 2.0f, 2.0f}});
  // Nothing holds the luma to 1 in this direction: 0.713 x 2 = 1.426.
  EXPECT_GT(ycc[0][0], 1.0f);
}

// Luma of (1, 1, 1) is 0.713 before rounding: the body rounds it in the caller's mode, the tail
// truncates 1.213 whatever the mode.
TEST(PhotoYcc, SixteenBitBodiesRoundInTheCallersMode) {
  // Returns the luma of the first pixel, from the body, and of the fifth, from the tail.
  const auto luma = [] {
    const Planes<uint16_t> ycc =
        Apply<uint16_t, uint16_t>("ovkiRGBToYCC_16u_C3R", {5, 1}, {Repeat<uint16_t>({1, 1, 1}, 5)});
    return std::pair{ycc[0][0], ycc[0][4 * 3]};
  };
  // The default mode rounds to nearest, which hides the difference: 0.713 goes up to 1 in the
  // body, and the tail also gives 1.
  EXPECT_EQ(luma(), (std::pair<uint16_t, uint16_t>(1, 1)));
  constexpr uint32_t RoundingBits = 0x6000, TowardZero = 0x6000;
  const uint32_t saved = SetMxcsr(TowardZero, RoundingBits);
  const auto towardZero = luma();
  // The mode goes back before the comparison, so that neither the test framework nor later tests
  // run with truncation.
  SetMxcsr(saved, RoundingBits);
  EXPECT_EQ(towardZero, (std::pair<uint16_t, uint16_t>(0, 1)));
}

}  // namespace
}  // namespace ovk::test
