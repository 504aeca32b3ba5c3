// The caller's work buffer of the bit reductions, and the noise tables in it.
//
// From its first multiple of 64: with noise, 1024 float thresholds, 1024 16-bit offsets and two
// generator states; then, for error diffusion, the error rows.
#pragma once

#include <cstdint>

#include "tone/noise.h"

namespace ovk::tone {

constexpr int NoiseEntries = 1024;  // a power of two: indices wrap by masking
constexpr int WorkBufferAlignment = 64;

// Where things lie, in bytes from the aligned base. The error rows follow the two generator states,
// 56 bytes apart, when there is noise, and start at the base when there is none.
struct ReduceBitsWorkBuffer {
  static constexpr int NoiseThresholdTable = 0;              // NoiseEntries floats
  static constexpr int NoiseOffsetTable = 4 * NoiseEntries;  // NoiseEntries 16-bit offsets
  static constexpr int IntegerState = NoiseOffsetTable + 2 * NoiseEntries;
  static constexpr int FloatState = IntegerState + sizeof(NoiseGenState);
  static constexpr int ErrorRows = FloatState + sizeof(NoiseGenState);
};
constexpr int NoiseTablesBytes = ReduceBitsWorkBuffer::IntegerState;
static_assert(NoiseTablesBytes == 6144 && ReduceBitsWorkBuffer::ErrorRows == 6256);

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
  using At = ReduceBitsWorkBuffer;
  auto* thresholds = reinterpret_cast<float*>(base + At::NoiseThresholdTable);
  auto* offsets = reinterpret_cast<int16_t*>(base + At::NoiseOffsetTable);
  auto* integerState = reinterpret_cast<NoiseGenState*>(base + At::IntegerState);
  auto* floatState = reinterpret_cast<NoiseGenState*>(base + At::FloatState);
  NoiseGenInit16s(integerState, 0, 1024, 0);
  NoiseGenFill16s(offsets, NoiseEntries, integerState);
  NoiseGenInit32f(floatState, low, high, 0);
  NoiseGenFill32f(thresholds, NoiseEntries, floatState);
  return {thresholds, offsets};
}

// Where the error rows begin.
inline float* ErrorRowsAt(uint8_t* base, bool noise) {
  return reinterpret_cast<float*>(base + (noise ? ReduceBitsWorkBuffer::ErrorRows : 0));
}

}  // namespace ovk::tone
