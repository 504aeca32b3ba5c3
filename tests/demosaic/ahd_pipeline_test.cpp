#include <gtest/gtest.h>

#include "ahdpipeline/fetch.h"
#include "ahdpipeline/select.h"

namespace ovk::ahd {
namespace {

// Sums of zero repeat the choice to their left; bits are pixels from the left, set where the
// vertical candidate is chosen.
TEST(AhdPipeline, ZeroSumsRepeatTheLastChoiceOfTheRow) {
  struct Case {
    unsigned negative, nonzero;
    bool carry;
    unsigned chosen;
  } const cases[] = {
      {0b000010, 0b010010, false, 0b001110},  // sums 0, -2, 0, 0, 3, 0
      {0b000100, 0b010100, false, 0b001100},  // sums 0, 0, -2, 0, 3, 0
      {0b000000, 0b000000, true, 0xFFFF},    {0b000000, 0b000001, true, 0},
      {0x8000, 0x8001, false, 0x8000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CarryDecisions(c.negative, c.nonzero, c.carry) & 0xFFFF, c.chosen)
        << std::hex << c.negative << ' ' << c.nonzero;
  }
}

TEST(AhdPipeline, TheMirrorFoldsOnceAndStaysInTheImage) {
  struct Case {
    ptrdiff_t index, last, folded;
  } const cases[] = {{-1, 10, 1}, {-5, 10, 5}, {11, 10, 9}, {15, 10, 5}, {3, 10, 3},
                     {-5, 4, 4},  {9, 4, 0},   {-4, 4, 4},  {8, 4, 0},   {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(MirrorIndex(c.index, c.last), c.folded) << c.index;
}

}  // namespace
}  // namespace ovk::ahd
