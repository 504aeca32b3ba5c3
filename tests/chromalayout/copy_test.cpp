/*
 * Tests the byte copies of planes and rows, and the rules that decide when stores stream past the
 * cache. The size rules are functions apart from the copies, so they are given dimensions and
 * steps with no such memory behind them, even products beyond 32 bits. CopyPlane and
 * CopyRowStreaming take the decision as a flag, so both paths run on small buffers, where marker
 * bytes around the rows show stray writes.
 */
#include "chromalayout/copy.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "chromalayout/blend.h"
#include "chromalayout/streaming.h"
#include "frame/layouts.h"

namespace ovk::test {
namespace {

using namespace chromalayout;

constexpr CpuidCacheSize Kib(int kib) { return kib << 10; }

struct PlaneCase {
  int width, height, srcStep, dstStep;
  CpuidCacheSize cache;
  bool streams;
};

TEST(PlaneCopy, StreamsOnlyWhenLargeAgainstTheCache) {
  // With the cache size unknown, 307,200 bytes do not stream but the last two cases do. In the
  // fifth, width and step are equal, so the rows join into 32 * 8193 = 262,176 bytes, just above
  // half of 512 KiB. The sixth has gaps in the destination, so its short rows stay apart.
  constexpr PlaneCase Cases[] = {
      {1024, 300, 2048, 2048, Kib(512), true},  // 307,200 bytes, above half of 512 KiB
      {1024, 300, 2048, 2048, Kib(1024), false},
      {1024, 300, 2048, 2048, std::nullopt, false},
      {64, 2049, 64, 64, Kib(512), false},               // above 128 KiB, but not above 256 KiB
      {32, 8193, 32, 32, Kib(512), true},                // rows without gaps are one long row
      {32, 1 << 20, 32, 64, Kib(512), false},            // rows of 32 bytes are never streamed
      {65536, 65536, 65536, 65536, std::nullopt, true},  // beyond 2 GiB, row by row
      {1 << 30, 2, 0, 0, std::nullopt, true},
  };
  for (const PlaneCase& c : Cases) {
    const auto cache = [&] { return c.cache; };
    EXPECT_EQ(PlaneCopyStreams(c.srcStep, c.dstStep, c.width, c.height, cache), c.streams)
        << c.width << " x " << c.height;
  }
}

TEST(PlaneCopy, AsksForTheCacheOnlyAboveItsThreshold) {
  int queries = 0;
  const auto cache = [&] { return ++queries, Kib(512); };
  // 1024 * 128 is exactly 128 KiB and not above it, and the gapped rows of 63 bytes are too short
  // to stream. The answer is settled without the cache size in both cases.
  EXPECT_FALSE(PlaneCopyStreams(1024, 1024, 1024, 128, cache));
  EXPECT_FALSE(PlaneCopyStreams(2048, 2048, 63, 4096, cache));
  EXPECT_EQ(queries, 0);
  EXPECT_TRUE(PlaneCopyStreams(2048, 2048, 1024, 300, cache));
  EXPECT_EQ(queries, 1);
}

TEST(PlaneCopy, ChecksPointersThenSize) {
  uint8_t src[4] = {}, dst[4] = {9, 9, 9, 9};
  EXPECT_EQ(CopyPlane8u(nullptr, 4, dst, 4, 0, 1), StatusNullPointer);
  EXPECT_EQ(CopyPlane8u(src, 4, nullptr, 4, 4, 1), StatusNullPointer);
  EXPECT_EQ(CopyPlane8u(src, 4, dst, 4, 4, 0), StatusBadSize);
  EXPECT_EQ(CopyPlane8u(src, 4, dst, 4, -1, 1), StatusBadSize);
  EXPECT_EQ(dst[0], 9);
  EXPECT_EQ(CopyPlane8u(src, 4, dst, 4, 4, 1), StatusOk);
  EXPECT_EQ(dst[3], 0);
}

// Rows of 200 bytes from odd places, with and without gaps, streamed and not.
TEST(PlaneCopy, EveryPathCopiesTheRowsAndNothingElse) {
  constexpr int Width = 200, Height = 7;
  std::vector<uint8_t> src(256 * Height);
  std::iota(src.begin(), src.end(), uint8_t{1});
  for (const int step : {Width, 256}) {
    for (const bool stream : {false, true}) {
      std::vector<uint8_t> dst(256 * Height + 64, 0xEE);
      CopyPlane(src.data() + 3, step, dst.data() + 37, step, Width, Height, stream);
      for (int i = 0; i < static_cast<int>(dst.size()); ++i) {
        // In the 37 bytes ahead of the copy `at` is negative, so its sign has to be tested along
        // with x and y. At step 200, byte 1437 gives at = 1400, x = 0, y = 7, just past the last
        // row.
        const int at = i - 37, x = at % step, y = at / step;
        const bool inside = at >= 0 && x < Width && y < Height;
        ASSERT_EQ(dst[i], inside ? src[3 + at] : 0xEE) << step << ", " << stream << ": " << i;
      }
    }
  }
}

struct RowCase {
  int offset;  // of the source from the destination, modulo 64 KiB
  int length;
  int skew;  // of the destination from a multiple of 16
  bool streams;
};

TEST(RowCopy, DeclinesToStreamShortRowsAndTrailingDestinations) {
  // 0xFEC0 and 0xFFF0 are -320 and -16 modulo 64 KiB: the destination lies 320 or 16 bytes past
  // the source, and the copy declines. 0xFEBF and 0xFFF1 are one byte outside that range. At skew
  // 5, 11 bytes lead up to a multiple of 16, so 64 bytes leave 53, too few, and 75 leave 64,
  // enough.
  constexpr RowCase Cases[] = {
      {0, 63, 0, false},      {0, 64, 0, true},      {0xFEC0, 64, 0, false},
      {0xFFF0, 64, 0, false}, {0xFEBF, 64, 0, true}, {0xFFF1, 64, 0, true},
      {0x8000, 64, 5, false}, {0x8000, 75, 5, true}, {0x10000 - 320, 4096, 0, false},
  };
  alignas(16) static uint8_t memory[0x30000];
  for (const RowCase& c : Cases) {
    uint8_t* dst = memory + 16 + c.skew;
    const uint8_t* src = dst + c.offset;
    EXPECT_EQ(RowCopyStreams(src, dst, c.length, true), c.streams) << std::hex << c.offset;
    EXPECT_FALSE(RowCopyStreams(src, dst, c.length, false));
  }
}

TEST(RowCopy, EveryPathCopiesTheRowAndNothingElse) {
  std::vector<uint8_t> src(1200);
  std::iota(src.begin(), src.end(), uint8_t{3});
  for (const int length : {1, 15, 63, 64, 100, 129, 1000}) {
    for (const int skew : {0, 5, 8, 12}) {
      for (const bool stream : {false, true}) {
        alignas(16) uint8_t dst[1100];
        std::ranges::fill(dst, uint8_t{0xEE});
        // Streaming is forced even where RowCopyStreams would decline, so that path has to handle
        // a single byte as well.
        CopyRowStreaming(src.data() + 7, dst + 32 + skew, length, stream);
        for (int i = 0; i < 1100; ++i) {
          const int at = i - 32 - skew;
          ASSERT_EQ(dst[i], at >= 0 && at < length ? src[7 + at] : 0xEE)
              << length << " bytes at " << skew << ", byte " << i;
        }
      }
    }
  }
}

TEST(Streaming, ThresholdsAreFormedWithoutOverflow) {
  EXPECT_FALSE(RowsAreLarge(2048, 256));  // 524,288 bytes
  EXPECT_TRUE(RowsAreLarge(2048, 257));
  EXPECT_TRUE(RowsAreLarge(int64_t{2} * INT32_MAX, 1));
  EXPECT_TRUE(RowsAreLarge(0x10000, 0x10000));  // wraps to 0 in 32 bits
  EXPECT_FALSE(RowsAreLarge(-4096, 1000));      // bottom-up images have negative steps

  // Two bytes a pixel packed and one and a half in 411 make 512 * 3.5 = 1,792. The two heights
  // give 1,571,584 and 1,573,376 bytes, on either side of 1.5 MiB.
  EXPECT_FALSE(PackedTo411IsLarge({512, 877}));  // 1,792 bytes a row
  EXPECT_TRUE(PackedTo411IsLarge({512, 878}));
  EXPECT_TRUE(PackedTo411IsLarge({0x10000, 0x10000}));
}

TEST(Streaming, PackedDestinationsStreamOnlyWhenAligned) {
  using Packed = Cells<2>;
  // No memory is needed at this address, because only the values of pointers and steps enter the
  // decision.
  auto* const aligned = reinterpret_cast<uint8_t*>(uintptr_t{0x10000});
  const SrcImage<P3<uint8_t>> src(
      std::array<Plane<const uint8_t>, 3>{{{aligned, 0x40000000}, {aligned, 0}, {aligned, 0}}}, {});
  const auto streams = [&](uint8_t* dst, int64_t step) {
    const DstImage<Packed> image({{{dst, step}}}, {});
    return Decide<StreamRule::LargeRows>(src, image, {2, 1}).stores;
  };
  EXPECT_TRUE(streams(aligned, 0x40000000));  // the sum of the steps is beyond 32 bits
  // Being 8 bytes off in either the address or the step is enough to decline; such a step would
  // misalign every second row.
  EXPECT_FALSE(streams(aligned + 8, 0x40000000));
  EXPECT_FALSE(streams(aligned, 0x40000008));
}

TEST(Streaming, LumaCopiesStreamAbovePixelCounts) {
  const SrcImage<P3<uint8_t>> src(std::array<Plane<const uint8_t>, 3>{}, {});
  const DstImage<P3<uint8_t>> dst(std::array<Plane<uint8_t>, 3>{}, {});
  using enum StreamRule;
  EXPECT_FALSE(Decide<LargeLuma>(src, dst, {588, 591}).luma);  // 347,508 pixels
  EXPECT_TRUE(Decide<LargeLuma>(src, dst, {592, 589}).luma);   // 348,688
  EXPECT_FALSE(Decide<VeryLargeLuma>(src, dst, {1024, 512}).luma);
  EXPECT_TRUE(Decide<VeryLargeLuma>(src, dst, {1024, 513}).luma);
  EXPECT_TRUE(Decide<LargeLuma>(src, dst, {0x10000, 0x10000}).luma);  // 0 in 32 bits
  EXPECT_FALSE(Decide<Never>(src, dst, {0x10000, 0x10000}).stores);
}

}  // namespace
}  // namespace ovk::test
