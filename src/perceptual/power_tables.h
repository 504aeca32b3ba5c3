// The tables of the vector power function, computed by the compiler from their rules.
//
// The logarithm takes x = 2^e (1 + j/256) (1 + r') apart; the exponential takes 2^(k/128) apart
// into 2^(k >> 7) 2^((k & 127)/128).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "frame/constant_math.h"

namespace ovk::perceptual {

struct PowLogEntry {
  double logarithm;   // ln(1 + j/256)
  double reciprocal;  // 256 / (256 + j)
};

// 2^(i/128) = hi (1 + lo), hi rounded toward zero, so that lo >= 0.
struct PowExpSingleEntry {
  float hi;
  float lo;
};

constexpr int PowLogEntries = 257;
constexpr int PowExpEntries = 128;

constexpr long double ExactExp2(int i) {
  return constant::Exp(i * std::numbers::ln2_v<long double> / PowExpEntries);
}

constexpr std::array<PowLogEntry, PowLogEntries> PowLogTable = [] {
  std::array<PowLogEntry, PowLogEntries> table{};
  for (int j = 0; PowLogEntry & entry : table) {
    entry = {static_cast<double>(constant::Log(1 + j / 256.0L)), 256.0 / (256 + j)};
    ++j;
  }
  return table;
}();

constexpr std::array<PowExpSingleEntry, PowExpEntries> PowExpTableSingle = [] {
  std::array<PowExpSingleEntry, PowExpEntries> table{};
  for (int i = 0; PowExpSingleEntry & entry : table) {
    const long double exact = ExactExp2(i++);
    float hi = static_cast<float>(exact);
    if (hi > exact) hi = std::bit_cast<float>(std::bit_cast<uint32_t>(hi) - 1);
    entry = {hi, static_cast<float>((exact - hi) / hi)};
  }
  return table;
}();

// The fraction bits of 2^(i/128), with the sign and exponent fields zero.
constexpr std::array<uint64_t, PowExpEntries> PowExpTableDouble = [] {
  std::array<uint64_t, PowExpEntries> table{};
  for (int i = 0; uint64_t & entry : table) {
    entry =
        std::bit_cast<uint64_t>(static_cast<double>(ExactExp2(i++))) & ((uint64_t{1} << 52) - 1);
  }
  return table;
}();

}  // namespace ovk::perceptual
