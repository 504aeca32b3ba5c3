// What the paths of the vector power function share: its constants and the tests of its
// arguments.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace ovk::perceptual {

constexpr double StepsPerLn2 = 184.6649652337873;        // 128 / ln 2
constexpr double Step = 0.0054152123481245725;           // ln 2 / 128
constexpr double RoundingConstant = 6755399441055744.0;  // 1.5 * 2^52: a sum rounds to an integer
constexpr double DenormalScale = 9744803446.248903;      // e^23
constexpr int DenormalLogarithm = 23;

// Of |y|, where y is the logarithm of the result: beyond these, a single-precision result could
// leave the normal range, and a double one its range.
constexpr uint32_t FastLimit = 0x4055D55C;     // |y| < 87.33380126953125
constexpr uint32_t SpecialLimit = 0x4086232B;  // |y| < 708.396484375
constexpr uint64_t FarAboveSingleRange = 0x7F8000007F800000;
constexpr uint32_t DomainNan = 0xFFC00000;

inline uint32_t HighWord(double v) {
  return static_cast<uint32_t>(std::bit_cast<uint64_t>(v) >> 32);
}

inline bool IsPositiveNormal(float x) {
  return std::bit_cast<uint32_t>(x) - 0x00800000u < 0x7F000000u;
}

// What a float power is, as an integer: |p| of 2^24 or more is even.
enum class Parity { None, Even, Odd };

inline Parity ParityOf(float p) {
  if (!std::isfinite(p) || std::floor(p) != p) return Parity::None;
  if (std::fabs(p) >= 0x1p24f) return Parity::Even;
  return static_cast<int32_t>(p) % 2 != 0 ? Parity::Odd : Parity::Even;
}

}  // namespace ovk::perceptual
