/*
 * Checks the clamping table by itself at its ends and then, index by index, against the vector
 * pack that does the same job.
 */
#include "lumachroma/saturate_table.h"

#include <gtest/gtest.h>

#include "simd/convert.h"

namespace ovk::test {
namespace {

using lumachroma::SaturateByteTable;

// Indices run from -370 to 629, which makes the 1000 entries.
TEST(SaturateByteTable, ClampsAtBothEnds) {
  static_assert(lumachroma::SaturateByteEntries.size() == 1000);
  EXPECT_EQ(SaturateByteTable[-370], 0);
  EXPECT_EQ(SaturateByteTable[-1], 0);
  EXPECT_EQ(SaturateByteTable[0], 0);
  EXPECT_EQ(SaturateByteTable[128], 128);
  EXPECT_EQ(SaturateByteTable[255], 255);
  EXPECT_EQ(SaturateByteTable[256], 255);
  EXPECT_EQ(SaturateByteTable[629], 255);
}

// The kernels' clamp, a saturating pack of 16-bit sums, agrees with the table on every index.
TEST(SaturateByteTable, AgreesWithTheKernelsPack) {
  for (int i = lumachroma::SaturateByteLowest; i <= lumachroma::SaturateByteHighest; i += 8) {
    const I16x8 sums = I16x8(static_cast<int16_t>(i)) + I16x8::Of(0, 1, 2, 3, 4, 5, 6, 7);
    // The pack narrows two vectors at once, so the sums fill both halves and the first eight bytes
    // are compared. The bound on lane below keeps a partial last group inside the table.
    const U8x16 bytes = PackSaturated<uint8_t>(Pair<I16x8>{sums, sums});
    for (int lane = 0; lane < 8 && i + lane <= lumachroma::SaturateByteHighest; ++lane) {
      EXPECT_EQ(bytes[lane], SaturateByteTable[i + lane]) << i + lane;
    }
  }
}

}  // namespace
}  // namespace ovk::test
