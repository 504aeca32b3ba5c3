// The caller's work buffer of the bit reductions, and the noise tables in it.
//
// From its first multiple of 64: with noise, 1024 float thresholds, 1024 16-bit offsets and two
// generator states; then, for error diffusion, the error rows.
#pragma once

#include <cstdint>

#include "tone/noise.h"

namespace ovk::tone {

constexpr int NoiseEntries = 1024;                  // a power of two: indices wrap by masking
constexpr int NoiseThresholdTable = 0;              // floats, at this byte offset
constexpr int NoiseOffsetTable = 4 * NoiseEntries;  // 16-bit values
constexpr int NoiseTablesBytes = NoiseOffsetTable + 2 * NoiseEntries;
constexpr int NoiseStatesBytes = 2 * 56;  // one state right after the other
constexpr int WorkBufferAlignment = 64;

inline uint8_t* AlignWorkBuffer(void* buffer) {
  const auto address = reinterpret_cast<uintptr_t>(buffer);
  return static_cast<uint8_t*>(buffer) + (-address % WorkBufferAlignment);
}

// Per-pixel thresholds or offsets, read by pixel column and row.
struct NoiseTables {
  const float* thresholds;
  const int16_t* offsets;

  // The entry of the pixel in column x (its own column, also within a vector group) of a row whose
  // index contributes `rowTerm`. The sums wrap harmlessly: 2^32 is a multiple of the table size.
  float At(uint32_t x, uint32_t rowTerm) const {
    constexpr uint32_t Wrap = NoiseEntries - 1;
    return thresholds[(static_cast<uint32_t>(offsets[x & Wrap]) + rowTerm + x) & Wrap];
  }
};

// Fills both tables at `base`, from seed 0 on every call, with thresholds in [low, high].
inline NoiseTables BuildNoiseTables(uint8_t* base, float low, float high) {
  auto* thresholds = reinterpret_cast<float*>(base + NoiseThresholdTable);
  auto* offsets = reinterpret_cast<int16_t*>(base + NoiseOffsetTable);
  auto* integerState = reinterpret_cast<NoiseGenState*>(base + NoiseTablesBytes);
  NoiseGenInit16s(integerState, 0, 1024, 0);
  NoiseGenFill16s(offsets, NoiseEntries, integerState);
  NoiseGenInit32f(integerState + 1, low, high, 0);
  NoiseGenFill32f(thresholds, NoiseEntries, integerState + 1);
  return {thresholds, offsets};
}

// Where the error rows begin.
inline float* ErrorRowsAt(uint8_t* base, bool noise) {
  return reinterpret_cast<float*>(base + (noise ? NoiseTablesBytes + NoiseStatesBytes : 0));
}

}  // namespace ovk::tone
