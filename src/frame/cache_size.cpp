#include "frame/cache_size.h"

#include <initializer_list>

namespace ovk {
namespace {

bool Lists(CpuidWords words, uint8_t descriptor) {
  // The low byte of the first word counts the rounds of descriptors; it is none itself.
  for (const uint32_t word : {words.eax & ~0xFFu, words.ebx, words.ecx, words.edx}) {
    if (BitField(word, 31, 31) != 0) continue;  // holds no descriptors
    for (int bit = 0; bit < 32; bit += 8) {
      if (BitField(word, bit, bit + 7) == descriptor) return true;
    }
  }
  return false;
}

}  // namespace

CpuidCacheSize DecodeCacheSize(CpuidVendor vendor, CpuidWords descriptors) {
  const uint32_t rounds = BitField(descriptors.eax, 0, 7);
  if (vendor != DescriptorVendor || rounds != 1) return std::nullopt;
  for (const CacheDescriptor entry : CacheDescriptorTable) {
    if (Lists(descriptors, entry.descriptor)) return entry.Bytes();
  }
  return std::nullopt;
}

CpuidCacheSize QueryCacheSize() { return DecodeCacheSize(Cpuid(0), Cpuid(2)); }

}  // namespace ovk
