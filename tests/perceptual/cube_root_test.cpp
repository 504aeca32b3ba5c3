#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "perceptual/cube_root.h"
#include "perceptual/lab_forms.h"
#include "perceptual/luv_forms.h"

namespace ovk::perceptual {
namespace {

// Every float in the range that the conversions take to the power was checked once; here a
// sample of them, wherever they lie among the lanes.
TEST(CubeRoots, MatchTheStandardPowerFunction) {
  const uint32_t first = std::bit_cast<uint32_t>(0.008856f) + 1, last = 0x7F7FFFFF;
  for (uint32_t bits = first; bits < last; bits += bits < 0x40000000 ? 101 : 99991) {
    const F32x4 t = As<F32x4>(U32x4::Of(bits, bits + 1, bits + 2, bits + 3));
    const F32x4 roots = CubeRoots(t, F32x4(-0.0f) == F32x4(0.0f));
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(roots[i], static_cast<float>(std::pow(double{t[i]}, ThirdOfSingle))) << t[i];
    }
  }
}

// The estimates come from a table of points over some binades; on either side of its ends, and of
// a point's interval, the lanes still match.
TEST(CubeRoots, MatchAtTheEdgesOfTheTable) {
  for (const float edge : {0x1p-7f, 0.5f, 1.0f, 1.0078125f, 2.0f, 4.0f, 8.0f}) {
    const uint32_t bits = std::bit_cast<uint32_t>(edge);
    const F32x4 t = As<F32x4>(U32x4::Of(bits - 2, bits - 1, bits, bits + 1));
    const F32x4 roots = CubeRoots(t, F32x4(-0.0f) == F32x4(0.0f));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(roots[i], static_cast<float>(std::pow(double{t[i]}, ThirdOfSingle))) << t[i];
    }
  }
}

// 8-bit Lab and LUV take near roots where their samples have a margin to spare; every colour was
// checked once, here a grid of them.
TEST(CubeRoots, NearRootsGiveTheSameEightBitSamples) {
  using Lab8 = RgbToLab<uint8_t, uint8_t>;
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 3) {
      for (int b = 0; b < 256; b += 4) {
        const Triple<F32x4> rgb{F32x4(static_cast<float>(r)), F32x4(static_cast<float>(g)),
                                F32x4::Of(b, b + 1, b + 2, b + 3)};
        const Triple<I32x4> lab = Lab8::Compute(rgb),
                            exactLab = Lab8::Encode(LabFromRgb<LabScaled>(rgb));
        const Triple<I32x4> luv = RgbToLuv8u::Compute(rgb);
        const Triple<I32x4> exactLuv = TruncateEach(RgbToLuv8u::Unrounded(rgb, ExactRoots{}));
        for (int c = 0; c < 3; ++c) {
          for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(lab[c][i], exactLab[c][i]) << r << " " << g << " " << b + i;
            ASSERT_EQ(luv[c][i], exactLuv[c][i]) << r << " " << g << " " << b + i;
          }
        }
      }
    }
  }
}

// The product with the reciprocal stands in for the division where it rounds alike.
TEST(LabWhite, DividesAsTheDoubleQuotientRounds) {
  for (const double white : {LabFloat::White[0], LabFloat::White[2]}) {
    for (uint64_t bits = 0; bits < uint64_t{1} << 32; bits += 4 * 4099) {
      const auto at = [&](int i) { return static_cast<uint32_t>(bits + i); };
      const F32x4 v = As<F32x4>(U32x4::Of(at(0), at(1), at(2), at(3)));
      const F32x4 quotient = DivideToSingle(v, white);
      for (int i = 0; i < 4; ++i) {
        const auto expected = static_cast<float>(double{v[i]} / white);
        ASSERT_EQ(std::bit_cast<uint32_t>(quotient[i]), std::bit_cast<uint32_t>(expected)) << v[i];
      }
    }
  }
}

}  // namespace
}  // namespace ovk::perceptual
