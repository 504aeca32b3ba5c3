#include <gtest/gtest.h>

#include <vector>

#include "ahdborder/strips.h"
#include "ahdpipeline/fetch.h"
#include "ahdpipeline/map_row.h"
#include "ahdpipeline/select.h"
#include "support/dice.h"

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

// Magenta next to green lies furthest apart in chroma: beyond the signed 32-bit range for 16-bit
// samples. Rows of samples at the ends of the range meet it at every turn, and the map's lanes
// must count as its single elements do.
template <class T>
void ExpectMapLanesToAgreeWithSingleElements() {
  constexpr T Top = static_cast<T>(~T{0});
  EXPECT_EQ(Between(ToYcc(Top, 0, Top), ToYcc(0, Top, 0)).chroma,
            sizeof(T) == 1 ? 57248u : 3751804928u);
  constexpr ptrdiff_t Width = 37;  // vectors, and single elements after them
  const int step = (Width + 6) * int{sizeof(T)};
  std::vector<uint8_t> bytes(size_t(30) * step);
  const AhdWorkBuffer<T> work(bytes.data(), step);
  ovk::test::Dice dice(3);
  for (int trial = 0; trial < 20; ++trial) {
    for (ptrdiff_t k = 1; k <= 3; ++k) {
      for (const Candidate c : {AhdCandidateV, AhdCandidateH}) {
        for (const Samples<T> plane :
             {work.Green(k, c), work.Plane(k, Red, c), work.Plane(k, Blue, c)}) {
          for (ptrdiff_t i = 0; i < Width + 6; ++i) plane.Set(i, dice.Bits() % 3 == 0 ? Top : T{0});
        }
      }
    }
    AhdHomogeneityStage<T>({0, 0, Width, 1}, work, 2);
    for (ptrdiff_t e = 0; e < Width + 2; ++e) {
      ASSERT_EQ(work.MapRow(2)[e], MapValue(work, 2, e)) << trial << ", " << e;
    }
  }
}

TEST(AhdPipeline, MapLanesAgreeWithSingleElementsAtTheEndsOfTheRange) {
  ExpectMapLanesToAgreeWithSingleElements<uint8_t>();
  ExpectMapLanesToAgreeWithSingleElements<uint16_t>();
}

// A strip of a phase that is no phase touches nothing.
template <class T>
void ExpectUnknownPhasesToDoNothing(void (*strip)(const T*, int, ImageRect, T*, int, T*, int, int,
                                                  int, int)) {
  const std::vector<T> source(64, 100);
  for (const int phase : {4, -1, 1 << 30}) {
    std::vector<T> out(3 * 4 * 2, 7), buffer(30 * 10, 9);
    strip(source.data(), 8 * sizeof(T), {2, 3, 4, 2}, out.data(), 12 * sizeof(T), buffer.data(),
          10 * sizeof(T), phase, 7, 7);
    EXPECT_EQ(out, std::vector<T>(out.size(), 7)) << phase;
    EXPECT_EQ(buffer, std::vector<T>(buffer.size(), 9)) << phase;
  }
}

TEST(AhdStrips, UnknownPhasesDoNothing) {
  ExpectUnknownPhasesToDoNothing<uint8_t>(AhdStrip8u);
  ExpectUnknownPhasesToDoNothing<uint16_t>(AhdStrip16u);
}

}  // namespace
}  // namespace ovk::ahd
