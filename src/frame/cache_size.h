// The size of the largest cache, as far as the processor's cache descriptors tell. Large copies
// take their streaming threshold from it.
#pragma once

#include <optional>

#include "simd/cpuid.h"

namespace ovk {

// In bytes; none on a processor whose descriptors we cannot read.
using CpuidCacheSize = std::optional<int32_t>;

// From the results of identification leaves 0 and 2.
CpuidCacheSize DecodeCacheSize(CpuidWords vendor, CpuidWords descriptors);

// Asks the processor, anew on every call.
CpuidCacheSize QueryCacheSize();

}  // namespace ovk
