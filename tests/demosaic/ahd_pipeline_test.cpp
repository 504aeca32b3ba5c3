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

// Phases that differ in the colour of their rows alone read the same samples and leave the same
// greens, with the red and the blue planes exchanged entry for entry.
template <class T>
void ExpectPhasesToExchangeRedAndBlue(void (*strip)(const T*, int, ImageRect, T*, int, T*, int, int,
                                                    int, int)) {
  constexpr int Size = 12, Width = 7;
  std::vector<T> source(Size * Size);
  ovk::test::Dice dice(8);
  for (T& v : source) v = static_cast<T>(dice.Bits());
  const int pitch = (Width + 6) * int{sizeof(T)};
  for (const auto& [first, second] : {std::pair{0, 2}, std::pair{1, 3}}) {
    std::vector<T> out(3 * Width * 5), a(size_t(30) * (Width + 6), 3), b = a;
    for (const auto& [phase, buffer] : {std::pair{first, &a}, std::pair{second, &b}}) {
      strip(source.data(), Size * int{sizeof(T)}, {0, 2, Width, 5}, out.data(),
            3 * Width * int{sizeof(T)}, buffer->data(), pitch, phase, Size - 1, Size - 1);
    }
    const auto row = [&](const std::vector<T>& buffer, int n) {
      return std::vector<T>(buffer.begin() + n * (Width + 6),
                            buffer.begin() + (n + 1) * (Width + 6));
    };
    for (int n = 0; n < 10; ++n) EXPECT_EQ(row(a, n), row(b, n)) << first << " green " << n;
    for (int j = 0; j < 4; ++j) {
      for (int q = 0; q < 2; ++q) {  // red of each candidate, and two rows on its blue
        EXPECT_EQ(row(a, 10 + 5 * j + q), row(b, 12 + 5 * j + q)) << first << " " << j << q;
        EXPECT_EQ(row(a, 12 + 5 * j + q), row(b, 10 + 5 * j + q)) << first << " " << j << q;
      }
    }
  }
}

TEST(AhdStrips, PhasesOfOneGreenPatternExchangeRedAndBlue) {
  ExpectPhasesToExchangeRedAndBlue<uint8_t>(AhdStrip8u);
  ExpectPhasesToExchangeRedAndBlue<uint16_t>(AhdStrip16u);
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
