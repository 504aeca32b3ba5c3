#include "simd/memory.h"

#include <gtest/gtest.h>

#include <array>

namespace ovk::test {
namespace {

// Copies the last `bytes` of a staged block of `Block` bytes, none of them zero, into a zeroed row
// with room on both sides of where they go, and checks that exactly those bytes changed.
template <size_t Block>
void ExpectCopiesTheLastBytesAlone() {
  constexpr size_t Staged = (Block + 15) / 16 * 16, Margin = 32;
  alignas(16) std::array<uint8_t, Staged> block{};
  for (size_t i = 0; i < Staged; ++i) block[i] = static_cast<uint8_t>(i * 7 + 1);
  for (size_t bytes = 1; bytes < Block; ++bytes) {
    std::array<uint8_t, Margin + Block + Margin> row;
    row.fill(0);
    uint8_t* const end = row.data() + Margin + Block;
    UnstageLast<Block>(end, block.data() + Staged, bytes);
    for (size_t i = 0; i < row.size(); ++i) {
      const ptrdiff_t fromEnd = row.data() + i - end;  // -bytes ... -1 are copied
      const bool copied = fromEnd < 0 && fromEnd >= -static_cast<ptrdiff_t>(bytes);
      EXPECT_EQ(row[i], copied ? block[Staged + fromEnd] : 0)
          << "byte " << fromEnd << " from the end, copying " << bytes << " of " << Block;
    }
  }
}

TEST(UnstageLast, CopiesTheLastBytesOfABlockAndNoOthers) {
  // One vector or less, whole vectors, and a block whose first vector begins before it.
  ExpectCopiesTheLastBytesAlone<8>();
  ExpectCopiesTheLastBytesAlone<16>();
  ExpectCopiesTheLastBytesAlone<40>();
  ExpectCopiesTheLastBytesAlone<64>();
}

// Every start within a vector and every length up to three vectors: the bytes copied are exactly
// the range, and a streaming store is reported where an aligned vector lies wholly inside it.
TEST(CopyPastCache, CopiesExactlyTheRangeAndSaysWhetherAVectorStreamed) {
  constexpr size_t Margin = 32, Most = 48;
  std::array<uint8_t, Margin + Most + 16 + Margin> from;
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<uint8_t>(i * 5 + 3);
  for (size_t start = 0; start < 16; ++start) {
    for (size_t bytes = 0; bytes <= Most; ++bytes) {
      alignas(16) std::array<uint8_t, from.size()> to{};
      const bool streamed =
          CopyPastCache(to.data() + Margin + start, from.data() + Margin + start, bytes);
      StoreFence();
      const size_t firstAligned = (start + 15) / 16 * 16;
      EXPECT_EQ(streamed, firstAligned + 16 <= start + bytes) << start << " + " << bytes;
      for (size_t i = 0; i < to.size(); ++i) {
        const bool inside = i >= Margin + start && i < Margin + start + bytes;
        ASSERT_EQ(to[i], inside ? from[i] : 0) << "byte " << i << " of " << start << " + " << bytes;
      }
    }
  }
}

}  // namespace
}  // namespace ovk::test
