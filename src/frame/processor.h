// What the processor says about itself. No conversion depends on it.
#pragma once

#include <cstdint>

namespace ovk {

struct CpuidInfo {
  uint32_t family;
  uint32_t stepping;
  uint32_t model;
  uint32_t processorType;
  uint32_t featureFlagsEdx;
  uint32_t cacheDescriptorsEax;
  uint32_t cacheDescriptorsEdx;
  uint32_t hasMmx;
  uint32_t reserved;  // left as it was
  uint32_t hasSse;
  uint32_t hasSse2;
  uint32_t hasMultipleLogical;
  uint32_t hasSse3;
  uint32_t hasLongMode;
  uint32_t hasSsse3;
  uint32_t coresPerPackage;
  uint32_t hasSse41;
  uint32_t hasSse42;
  uint32_t extendedFamily;
  uint32_t extendedModel;
  uint32_t hasMovbe;
  uint32_t hasAvx;
  uint32_t hasOsxsave;
};

// Whether the processor has the identification instruction: 1 or 0, as a whole 32-bit word.
uint32_t CpuidAvailable();

void ReadCpuidInfo(CpuidInfo* info);

// Whether the SIMD unit has the denormals-are-zero mode: 1 or 0, as a whole 32-bit word.
uint32_t DazSupported();

}  // namespace ovk
