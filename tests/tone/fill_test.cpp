// The fill family, and the masked and alpha-keeping copies.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tone/fill.h"
#include "tone/statistics.h"

namespace ovk::tone {
namespace {

using Bytes = std::vector<uint8_t>;

// A row of `length` bytes at `skew` past a multiple of 16, with guard bytes round it.
struct Row {
  // The 96 extra bytes hold 32 in front, up to 15 for alignment and up to 15 of skew, which leaves
  // at least 34 guards behind the row. `memory` must stay declared before `start`, which is
  // computed from it.
  Row(int bytes, int skew) : memory(bytes + 96, 0xEE), start(Aligned() + skew), length(bytes) {}
  uint8_t* Aligned() {
    const auto address = reinterpret_cast<uintptr_t>(memory.data());
    // An address 8 past a multiple of 16 moves on by 8; for one already aligned the outer
    // remainder turns 16 into 0.
    return memory.data() + 32 + (16 - address % 16) % 16;
  }
  Bytes Contents() const { return Bytes(start, start + length); }
  bool GuardsIntact() const {
    for (const uint8_t* p = memory.data(); p < start; ++p) {
      if (*p != 0xEE) return false;
    }
    for (const uint8_t* p = start + length; p < memory.data() + memory.size(); ++p) {
      if (*p != 0xEE) return false;
    }
    return true;
  }
  Bytes memory;
  // Points into `memory`, so a copy of a Row would still point into the first one's bytes.
  uint8_t* start;
  int length;
};

TEST(FillRow, RepeatsTheUnitFromTheRowsStartAtAnyAlignment) {
  using Fill = void (*)(const uint8_t*, uint8_t*, ptrdiff_t, int32_t);
  // Each function is paired with the length of its unit in bytes.
  const std::pair<int, Fill> members[] = {
      {2, FillRowUnit2}, {3, FillRowUnit3},   {4, FillRowUnit4},  {6, FillRowUnit6},
      {8, FillRowUnit8}, {12, FillRowUnit12}, {16, FillRowUnit16}};
  for (const auto& [unit, fill] : members) {
    // The unit repeated over just the 31 or 63 bytes that may be read, which the sanitizer guards.
    Bytes pattern(16 % unit == 0 ? 31 : 63);
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<uint8_t>(1 + i % unit);
    for (const int units : {1, 2, 5, 16, 17, 33, 60}) {
      for (const int skew : {0, 1, 5, 8, 15}) {
        // Both values of the last argument must leave the same bytes.
        for (const int32_t stream : {0, 1}) {
          Row row(units * unit, skew);
          fill(pattern.data(), row.start, row.length, stream);
          Bytes expected(row.length);
          // The unit counts from the row's start and not from an aligned address, so the skew must
          // not show in the result.
          for (int i = 0; i < row.length; ++i) expected[i] = static_cast<uint8_t>(1 + i % unit);
          EXPECT_EQ(row.Contents(), expected) << unit << " " << units << " " << skew;
          EXPECT_TRUE(row.GuardsIntact());
        }
      }
    }
  }
}

// Its pattern is only 16 bytes, which it never reads past.
TEST(FillRow, PatternOfOneByte) {
  // At length 0 the contents are empty, and it is the guards that would show a stray write.
  for (const int length : {0, 1, 15, 16, 63, 64, 65, 200}) {
    for (const int skew : {0, 1, 9}) {
      const Bytes pattern(16, 0x5A);
      Row row(length, skew);
      FillRowPattern16(pattern.data(), row.start, length, 1);
      EXPECT_EQ(row.Contents(), Bytes(length, 0x5A));
      EXPECT_TRUE(row.GuardsIntact());
    }
  }
}

TEST(FillImage, FillsTheRegionAndNothingBetweenItsRows) {
  uint8_t byte = 0;
  EXPECT_EQ(FillImage8u(1, nullptr, 1, {1, 1}), StatusNullPointer);
  EXPECT_EQ(FillImage8u(1, &byte, 1, {1, 0}), StatusBadSize);
  // The refused call was to write 1, so a pixel that is still 0 shows that nothing was stored.
  EXPECT_EQ(byte, 0);

  for (const int step : {5, 7, -7}) {
    Bytes image(7 * 4, 0xEE);
    // With a negative step the first row is the last in memory, here 3 * 7 = 21 bytes in.
    uint8_t* origin = step < 0 ? image.data() + 3 * 7 : image.data();
    EXPECT_EQ(FillImage8u(9, origin, step, {5, 4}), StatusOk);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 7; ++x) {
        const uint8_t value = origin[ptrdiff_t{y} * step + x];
        // At step 5 the rows lie end to end, so x of 5 and 6 are the next row's first pixels and
        // hold 9 as well, except after the last row. At 7 and -7 they are the gap and must stay as
        // they were.
        EXPECT_EQ(value, x < 5 ? 9 : (step == 5 && y < 3 ? 9 : 0xEE)) << step << " " << x << y;
      }
    }
  }
  // Above the streaming threshold; rows apart and end to end.
  for (const int step : {1031, 1024}) {
    // Step 1031 leaves 7 bytes between rows, while 1024 leaves none and makes the region one run
    // of 1 MiB.
    Bytes large(step * 1024, 0xEE);
    EXPECT_EQ(FillImage8u(0, large.data(), step, {1024, 1024}), StatusOk);
    for (int y = 0; y < 1024; ++y) {
      ASSERT_EQ(Bytes(large.begin() + y * step, large.begin() + y * step + 1024), Bytes(1024, 0));
      // Without a gap this byte would belong to the next row, and after the last row it would lie
      // past the end of the vector.
      if (step > 1024) {
        ASSERT_EQ(large[y * step + 1024], 0xEE);
      }
    }
  }
}

// Four functions run on the same mask: constant fills and copies, for units of one and of three
// bytes. Bytes that are not selected must keep the 0xEE that Row puts there.
TEST(MaskedRow, OnlyTheSelectedUnitsChange) {
  for (const int count : {1, 7, 16, 37, 70}) {
    for (const int skew : {0, 3, 8}) {
      Bytes mask(count);
      // Any value but 0 selects, so the mask mixes small and large ones, such as 37 for i = 1 and
      // 148 for i = 4. As 37 is odd and i stays below 256, the product's low byte is 0 only for i
      // = 0.
      for (int i = 0; i < count; ++i) mask[i] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i * 37);
      for (const Bytes& m : {mask, Bytes(count, 0), Bytes(count, 1)}) {
        Bytes src(3 * count + 64);
        std::iota(src.begin(), src.end(), uint8_t{1});
        const Bytes pattern(48, 0x77);
        Row ones(count, skew), threes(3 * count, skew), copiedOnes(count, skew),
            copiedThrees(3 * count, skew);
        FillRowMaskedC1(pattern.data(), ones.start, count, m.data());
        // Eight pixels of 1, 2, 3, so byte b of a selected pixel must come out as b + 1.
        const Bytes pixel{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
        FillRowMaskedC3(pixel.data(), threes.start, count, m.data());
        CopyRowMaskedC1(src.data(), copiedOnes.start, count, m.data());
        CopyRowMaskedC3(src.data(), copiedThrees.start, count, m.data());
        for (int i = 0; i < count; ++i) {
          const bool on = m[i] != 0;
          EXPECT_EQ(ones.start[i], on ? 0x77 : 0xEE);
          EXPECT_EQ(copiedOnes.start[i], on ? src[i] : 0xEE);
          for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(threes.start[3 * i + b], on ? b + 1 : 0xEE) << count << " " << i;
            EXPECT_EQ(copiedThrees.start[3 * i + b], on ? src[3 * i + b] : 0xEE);
          }
        }
        EXPECT_TRUE(ones.GuardsIntact() && threes.GuardsIntact() && copiedOnes.GuardsIntact() &&
                    copiedThrees.GuardsIntact());
      }
    }
  }
}

// The source offsets vary apart from those of the destination, so the two need not share an
// alignment. Source values reach at most 100 and can't be taken for the 0xEE or 0xEEEE that marks
// an untouched sample.
TEST(KeepAlpha, ChannelThreeStays) {
  for (const int pixels : {1, 3, 8, 9, 21}) {
    for (const int skew : {0, 1, 4, 8, 12}) {
      Bytes src(4 * pixels + 16);
      std::iota(src.begin(), src.end(), uint8_t{1});
      Row bytes(4 * pixels, skew);
      // The length counts samples and not pixels, hence 4 * pixels.
      CopyRowKeepAlpha8u(src.data() + skew % 3, bytes.start, 4 * pixels);
      std::vector<uint16_t> wide(8 * pixels + 16, 0xEEEE), from(4 * pixels + 8);
      std::iota(from.begin(), from.end(), uint16_t{1});
      // The 16-bit destination has no Row round it; it starts 4 to 10 samples into a vector filled
      // with the marker.
      CopyRowKeepAlpha16u(from.data() + skew % 2, wide.data() + skew / 2 + 4, 4 * pixels);
      for (int i = 0; i < 4 * pixels; ++i) {
        EXPECT_EQ(bytes.start[i], i % 4 == 3 ? 0xEE : src[i + skew % 3]);
        EXPECT_EQ(wide[skew / 2 + 4 + i], i % 4 == 3 ? 0xEEEE : from[i + skew % 2]);
      }
      EXPECT_TRUE(bytes.GuardsIntact());
    }
  }
}

}  // namespace
}  // namespace ovk::tone
