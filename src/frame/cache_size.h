// The size of the largest cache, as far as the processor's cache descriptors tell. Large copies
// take their streaming threshold from it.
#pragma once

#include <array>
#include <optional>

#include "simd/cpuid.h"

namespace ovk {

// In bytes; none on a processor whose descriptors we cannot read.
using CpuidCacheSize = std::optional<int32_t>;

// The vendor identification of leaf 0: its three register words, in the order of its text.
struct CpuidVendor {
  constexpr CpuidVendor() = default;
  constexpr CpuidVendor(uint32_t first, uint32_t second, uint32_t third)
      : ebx(first), edx(second), ecx(third) {}
  constexpr CpuidVendor(CpuidWords leaf0) : ebx(leaf0.ebx), edx(leaf0.edx), ecx(leaf0.ecx) {}

  friend constexpr bool operator==(CpuidVendor, CpuidVendor) = default;

  uint32_t ebx = 0, edx = 0, ecx = 0;
};

// The one vendor under which the descriptors below have their meaning.
inline constexpr CpuidVendor DescriptorVendor{0x756E6547, 0x49656E69, 0x6C65746E};

// A descriptor byte of leaf 2, and the size of the cache that it stands for.
struct CacheDescriptor {
  uint8_t descriptor;
  uint8_t sizeCode;  // (code >> 4) << ((code & 15) + 18) bytes

  constexpr int32_t Bytes() const { return (sizeCode >> 4) << ((sizeCode & 15) + 18); }
};

// By falling size, so that the first entry that a processor lists is its largest cache. The order
// within one size has no effect.
// clang-format off
inline constexpr std::array<CacheDescriptor, 43> CacheDescriptorTable{{
    {0xEC, 0xC3},                                                                        // 24 MiB
    {0xEB, 0x93},                                                                        // 18 MiB
    {0x4D, 0x16},                                                                        // 16 MiB
    {0xEA, 0x34}, {0x4C, 0x34},                                                          // 12 MiB
    {0xE4, 0x15}, {0xDE, 0x15}, {0x4B, 0x15}, {0x47, 0x15},                              // 8 MiB
    {0x4E, 0x33}, {0x4A, 0x33},                                                          // 6 MiB
    {0xE3, 0x14}, {0xDD, 0x14}, {0xD8, 0x14}, {0x49, 0x14}, {0x29, 0x14}, {0x46, 0x14},  // 4 MiB
    {0x48, 0x32},                                                                        // 3 MiB
    {0xE2, 0x13}, {0xDC, 0x13}, {0xD7, 0x13}, {0xD2, 0x13},                              // 2 MiB
    {0x25, 0x13}, {0x7D, 0x13}, {0x85, 0x13}, {0x45, 0x13},
    {0xD6, 0x12}, {0xD1, 0x12}, {0x23, 0x12}, {0x87, 0x12},                              // 1 MiB
    {0x7C, 0x12}, {0x78, 0x12}, {0x84, 0x12}, {0x44, 0x12},
    {0xD0, 0x11}, {0x22, 0x11}, {0x7B, 0x11}, {0x80, 0x11}, {0x86, 0x11},                // 512 KiB
    {0x3E, 0x11}, {0x7F, 0x11}, {0x83, 0x11}, {0x43, 0x11},
}};
// clang-format on

// From the results of identification leaves 0 and 2.
CpuidCacheSize DecodeCacheSize(CpuidVendor vendor, CpuidWords descriptors);

// Asks the processor, anew on every call.
CpuidCacheSize QueryCacheSize();

// Whether a copy of `bytes` is large against the cache: above half of it, where there is a size.
constexpr bool OutgrowsHalfCache(int64_t bytes, CpuidCacheSize cache) {
  return cache.has_value() && bytes > (*cache >> 1);
}

}  // namespace ovk
