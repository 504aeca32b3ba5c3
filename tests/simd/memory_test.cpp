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

}  // namespace
}  // namespace ovk::test
