#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "perceptual/cube_root.h"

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

}  // namespace
}  // namespace ovk::perceptual
