// The processor-identification instruction.
#pragma once

#include <cpuid.h>

#include <cstdint>

namespace ovk {

struct CpuidWords {
  uint32_t eax, ebx, ecx, edx;
};

inline CpuidWords Cpuid(uint32_t leaf, uint32_t subleaf = 0) {
  CpuidWords words{};
  __cpuid_count(leaf, subleaf, words.eax, words.ebx, words.ecx, words.edx);
  return words;
}

// Bits `first` to `last` of a word, as a number.
constexpr uint32_t BitField(uint32_t word, int first, int last) {
  return word << (31 - last) >> (31 - last + first);
}

}  // namespace ovk
