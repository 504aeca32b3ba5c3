#include <cmath>

#include "simd/arithmetic.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(Hsv, PrimariesGraysAndTheEndOfTheTurn) {
  const Planes<> rgb8{{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 1, 0, 0, 0, 90, 90, 90}};
  EXPECT_EQ(
      Apply("ovkiRGBToHSV_8u_C3R", {6, 1}, rgb8),
      (Planes<>{{0, 255, 255, 85, 255, 255, 170, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 90}}));

  const Planes<uint16_t> rgb16{{65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 65535, 65535, 0, 7, 7, 7}};
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiRGBToHSV_16u_C3R", {5, 1}, rgb16)),
            (Planes<uint16_t>{{0, 65535, 65535, 21845, 65535, 65535, 43690, 65535, 65535, 10923,
                               65535, 65535, 0, 0, 7}}));
}

// Yellow ties red with green. The reciprocal estimate r of 255 need not make r x 255 exactly 1, so
// the two ways of resolving the tie can land on either side of 42.5.
TEST(Hsv, TiesBetweenLargestChannelsDependOnThePlaceInTheRow) {
  const float r = ReciprocalEstimate(F32x4(255.0f))[0] * 255.0f;
  const auto paired = static_cast<uint8_t>(std::nearbyint(r * 42.5f));
  const auto blueFirst = static_cast<uint8_t>(std::nearbyint(((0.0f - r) + 2.0f) * 42.5f));
  EXPECT_EQ(Apply("ovkiRGBToHSV_8u_C3R", {5, 1}, {Repeat({255, 255, 0}, 5)})[0],
            Repeat({paired, 255, 255}, 4) + Repeat({blueFirst, 255, 255}, 1));
}

TEST(Hsv, InverseTakesTheEndOfTheTurnAsRedAndIgnoresTheHueOfGray) {
  EXPECT_EQ(Apply("ovkiHSVToRGB_8u_C3R", {3, 1}, {{255, 255, 255, 0, 255, 200, 77, 0, 31}}),
            (Planes<>{{255, 0, 0, 200, 0, 0, 31, 31, 31}}));
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiHSVToRGB_16u_C3R", {2, 1},
                                       {{65535, 65535, 65535, 12345, 0, 4000}})),
            (Planes<uint16_t>{{65535, 0, 0, 4000, 4000, 4000}}));
}

// Green to cyan, sector 2: R = p = 99.6, G = V and B = t = 135.04, each rounded to nearest.
TEST(Hsv, InverseRoundsEachSector) {
  EXPECT_EQ(Apply("ovkiHSVToRGB_8u_C3R", {1, 1}, {{100, 128, 200}}), (Planes<>{{100, 200, 135}}));
}

}  // namespace
}  // namespace ovk::test
