// Filling 8-bit images with one value.

#include <cstring>

#include "simd/memory.h"

#include "core/ovkcore.h"
#include "tone/statistics.h"

namespace ovk::tone {
namespace {

constexpr int FillBlock = 64;

template <StoreMode Mode>
void StoreBlocks(U8x16 pattern, uint8_t*& dst, ptrdiff_t& length) {
  for (; length >= FillBlock; dst += FillBlock, length -= FillBlock) {
    for (int i = 0; i < FillBlock; i += 16) Store<Mode>(dst + i, pattern);
  }
}

}  // namespace

void FillRowPattern16(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  const auto bytes = Load<U8x16>(pattern);
  if (length >= FillBlock) {
    // One unaligned store reaches the next boundary; the blocks write some of its bytes again.
    if (const auto misalignment = reinterpret_cast<uintptr_t>(dst) % 16; misalignment != 0) {
      Store(dst, bytes);
      dst += 16 - misalignment;
      length -= static_cast<ptrdiff_t>(16 - misalignment);
    }
    if (stream != 0) {
      StoreBlocks<StoreMode::Streaming>(bytes, dst, length);
      StoreFence();
    } else {
      StoreBlocks<StoreMode::Cached>(bytes, dst, length);
    }
  }
  for (; length >= 16; dst += 16, length -= 16) Store(dst, bytes);
  std::memset(dst, pattern[0], static_cast<size_t>(length));
}

Status FillImage8u(uint8_t value, uint8_t* dst, int dstStep, ImageSize roiSize) {
  if (dst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  const int64_t pixels = int64_t{roiSize.width} * roiSize.height;

  // Images larger than the largest cache would only push everything else out of it.
  int32_t stream = 0;
  if (pixels > FillStreamingThreshold) {
    int32_t cacheBytes = 0;
    stream = ovkGetMaxCacheSizeB(&cacheBytes) == StatusOk && pixels >= cacheBytes ? 1 : 0;
  }
  uint8_t pattern[16];
  std::memset(pattern, value, sizeof pattern);
  if (roiSize.width == dstStep) {
    FillRowPattern16(pattern, dst, static_cast<ptrdiff_t>(pixels), stream);  // rows end to end
  } else {
    for (int y = 0; y < roiSize.height; ++y) {
      FillRowPattern16(pattern, dst + ptrdiff_t{y} * dstStep, roiSize.width, stream);
    }
  }
  return StatusOk;
}

}  // namespace ovk::tone
