/*
 * Asks the processor's cache leaves in turn, two that list caches one by one and then a summary,
 * and reports the first nonzero answer, capped at the largest int32_t.
 */
#include <algorithm>
#include <limits>

#include "core/ovkcore.h"
#include "simd/cpuid.h"

namespace ovk {
namespace {

// Masking keeps the top bit alone, so the query goes to leaf 0 or 0x80000000, whose eax gives the
// highest leaf of that range.
bool HasLeaf(uint32_t leaf) { return Cpuid(leaf & 0x80000000).eax >= leaf; }

// From a leaf that describes one cache per subleaf; 0 if it lists none.
uint64_t LargestListedCache(uint32_t leaf) {
  constexpr uint32_t MostCaches = 16;
  uint64_t largest = 0;
  for (uint32_t index = 0, count = HasLeaf(leaf) ? MostCaches : 0; index < count; ++index) {
    const CpuidWords cache = Cpuid(leaf, index);
    if (BitField(cache.eax, 0, 4) == 0) break;
    // Each field holds its count less one: raw values 7, 0, 63 and 63 mean 8 * 1 * 64 * 64 = 32768
    // bytes.
    const uint64_t ways = BitField(cache.ebx, 22, 31) + 1;
    const uint64_t partitions = BitField(cache.ebx, 12, 21) + 1;
    const uint64_t lineBytes = BitField(cache.ebx, 0, 11) + 1;
    const uint64_t sets = uint64_t{cache.ecx} + 1;
    largest = std::max(largest, ways * partitions * lineBytes * sets);
  }
  return largest;
}

// From the older leaf that gives the second and third level outright.
uint64_t LargestSummarisedCache() {
  if (!HasLeaf(0x80000006)) return 0;
  const CpuidWords caches = Cpuid(0x80000006);
  // ecx counts in KiB and edx in units of 512 KiB, hence the shifts by 10 and 19.
  return std::max(uint64_t{BitField(caches.ecx, 16, 31)} << 10,
                  uint64_t{BitField(caches.edx, 18, 31)} << 19);
}

}  // namespace
}  // namespace ovk

Status OVK_CALL ovkGetMaxCacheSizeB(int32_t* size) {
  if (size == nullptr) return StatusNullPointer;
  uint64_t bytes = ovk::LargestListedCache(4);
  if (bytes == 0) bytes = ovk::LargestListedCache(0x8000001D);
  if (bytes == 0) bytes = ovk::LargestSummarisedCache();
  if (bytes == 0) return StatusNoOperation;
  *size = static_cast<int32_t>(std::min<uint64_t>(bytes, std::numeric_limits<int32_t>::max()));
  return StatusOk;
}
