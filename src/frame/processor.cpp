/*
 * Queries the processor's abilities through the flags register, CPUID and an FXSAVE image. The
 * three functions share no state, but ReadCpuidInfo runs CPUID unconditionally, so its caller must
 * know that the instruction exists, as CpuidAvailable tells.
 */
#include "frame/processor.h"

#include <x86intrin.h>

#include "simd/cpuid.h"
#include "simd/memory.h"

namespace ovk {

uint32_t CpuidAvailable() {
  constexpr unsigned IdentificationBit = 1u << 21;
  const auto before = __readeflags();
  // Bit 21 can be flipped only where CPUID exists; elsewhere it reads back unchanged.
  __writeeflags(before ^ IdentificationBit);
  const auto after = __readeflags();
  __writeeflags(before);
  return ((before ^ after) & IdentificationBit) != 0;
}

// Reads info->reserved before assigning the whole struct, so that field must already hold a value.
// Family and model stay raw, not combined with their extended parts. Leaf 4 stores cores minus
// one: a field of 3 gives 4.
void ReadCpuidInfo(CpuidInfo* info) {
  const auto bit = [](uint32_t word, int index) { return BitField(word, index, index); };
  const CpuidWords features = Cpuid(1);
  const CpuidWords caches = Cpuid(2);
  *info = {
      .family = BitField(features.eax, 8, 11),
      .stepping = BitField(features.eax, 0, 3),
      .model = BitField(features.eax, 4, 7),
      .processorType = BitField(features.eax, 12, 13),
      .featureFlagsEdx = features.edx,
      .cacheDescriptorsEax = caches.eax,
      .cacheDescriptorsEdx = caches.edx,
      .hasMmx = bit(features.edx, 23),
      .reserved = info->reserved,
      .hasSse = bit(features.edx, 25),
      .hasSse2 = bit(features.edx, 26),
      .hasMultipleLogical = BitField(features.ebx, 16, 23) > 1 ? bit(features.edx, 28) : 0,
      .hasSse3 = bit(features.ecx, 0),
      .hasLongMode = Cpuid(0x80000000).eax >= 0x80000001 ? bit(Cpuid(0x80000001).edx, 29) : 0,
      .hasSsse3 = bit(features.ecx, 9),
      .coresPerPackage = Cpuid(0).eax >= 4 ? BitField(Cpuid(4).eax, 26, 31) + 1 : 1,
      .hasSse41 = bit(features.ecx, 19),
      .hasSse42 = bit(features.ecx, 20),
      .extendedFamily = BitField(features.eax, 20, 27),
      .extendedModel = BitField(features.eax, 16, 19),
      .hasMovbe = bit(features.ecx, 22),
      .hasAvx = bit(features.ecx, 28),
      .hasOsxsave = bit(features.ecx, 27),
  };
}

uint32_t DazSupported() {
  constexpr int MxcsrMaskOffset = 28;
  constexpr uint32_t DenormalsAreZero = 1u << 6;
  // FXSAVE needs 512 bytes aligned to 16. A stored mask of zero means the default, which lacks
  // this mode too.
  alignas(16) uint8_t state[512] = {};
  asm volatile("fxsave %0" : "+m"(state));
  return (Load<uint32_t>(state + MxcsrMaskOffset) & DenormalsAreZero) != 0;
}

}  // namespace ovk
