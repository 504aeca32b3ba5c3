#include "frame/cache_size.h"

#include <initializer_list>

namespace ovk {
namespace {

struct CacheDescriptor {
  uint8_t descriptor;
  uint8_t sizeCode;

  constexpr int32_t Bytes() const { return (sizeCode >> 4) << ((sizeCode & 15) + 18); }
};

// By falling size, so that the first match is the largest cache.
// clang-format off
constexpr CacheDescriptor CacheDescriptorTable[] = {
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
};
// clang-format on

// The descriptors have this meaning only under one vendor identification.
constexpr bool HasKnownDescriptors(CpuidWords vendor) {
  return vendor.ebx == 0x756E6547 && vendor.edx == 0x49656E69 && vendor.ecx == 0x6C65746E;
}

bool Lists(CpuidWords words, uint8_t descriptor) {
  for (const uint32_t word : {words.eax & ~0xFFu, words.ebx, words.ecx, words.edx}) {
    if (BitField(word, 31, 31) != 0) continue;  // holds no descriptors
    for (int bit = 0; bit < 32; bit += 8) {
      if (BitField(word, bit, bit + 7) == descriptor) return true;
    }
  }
  return false;
}

}  // namespace

CpuidCacheSize DecodeCacheSize(CpuidWords vendor, CpuidWords descriptors) {
  const uint32_t rounds = BitField(descriptors.eax, 0, 7);
  if (!HasKnownDescriptors(vendor) || rounds != 1) return std::nullopt;
  for (const CacheDescriptor entry : CacheDescriptorTable) {
    if (Lists(descriptors, entry.descriptor)) return entry.Bytes();
  }
  return std::nullopt;
}

CpuidCacheSize QueryCacheSize() { return DecodeCacheSize(Cpuid(0), Cpuid(2)); }

}  // namespace ovk
