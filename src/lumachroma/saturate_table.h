// The byte clamp of the luma-chroma conversions, sat(i) = min(max(i, 0), 255), as a constant table
// over every index that their scalar reference forms can reach (-370 to 629; the inverse reference
// of BT.601 reaches -277 to 534). The vector kernels clamp with saturating packs, which give the
// same byte for every such index.
#pragma once

#include <array>
#include <cstdint>

namespace ovk::lumachroma {

constexpr int SaturateByteLowest = -370;
constexpr int SaturateByteHighest = 629;

inline constexpr std::array<uint8_t, SaturateByteHighest - SaturateByteLowest + 1>
    SaturateByteEntries = [] {
      std::array<uint8_t, SaturateByteHighest - SaturateByteLowest + 1> entries{};
      for (int i = SaturateByteLowest; i <= SaturateByteHighest; ++i) {
        entries[i - SaturateByteLowest] = static_cast<uint8_t>(i < 0 ? 0 : i > 255 ? 255 : i);
      }
      return entries;
    }();

// Addressed at its zero point, so that a signed result indexes it directly.
inline constexpr const uint8_t* SaturateByteTable = SaturateByteEntries.data() - SaturateByteLowest;

}  // namespace ovk::lumachroma
