#include "chromalayout/copy.h"

#include <algorithm>

#include "simd/bundle.h"

namespace ovk::chromalayout {
namespace {

constexpr int BlockBytes = 64;

int Misalignment(const uint8_t* address, int unit) {
  return static_cast<int>(reinterpret_cast<uintptr_t>(address) % unit);
}

void CopyBytes(const uint8_t* src, uint8_t* dst, int64_t length) {
  for (; length >= BlockBytes; length -= BlockBytes, src += BlockBytes, dst += BlockBytes) {
    StoreAll(dst, LoadAll<U8x16, 4>(src));
  }
  CopyFew<BlockBytes - 1>(dst, src, static_cast<size_t>(length));
}

// Whole blocks with streaming stores; `dst` is 16-aligned. Returns how many bytes are left.
int64_t StreamBlocks(const uint8_t*& src, uint8_t*& dst, int64_t length) {
  for (; length >= BlockBytes; length -= BlockBytes, src += BlockBytes, dst += BlockBytes) {
    StoreAll<StoreMode::Streaming>(dst, LoadAll<U8x16, 4>(src));
  }
  return length;
}

// Single bytes up to a 64-byte boundary of the destination, then streamed blocks. No fence.
// The bytes after the last block go first, as in CopyRowStreaming, and their line is asked for
// before them, so that their plain stores need not wait for it behind the stores still going out.
void StreamPlaneRow(const uint8_t* src, uint8_t* dst, int64_t length) {
  const int64_t head = std::min<int64_t>(length, (BlockBytes - Misalignment(dst, BlockBytes)) % 64);
  const int64_t blocks = (length - head) / BlockBytes * BlockBytes, tail = head + blocks;
  if (tail < length) {
    PrefetchAhead<-1>(dst + length);
    CopyFew<BlockBytes - 1>(dst + tail, src + tail, static_cast<size_t>(length - tail));
  }
  CopyFew<BlockBytes - 1>(dst, src, static_cast<size_t>(head));
  src += head, dst += head;
  StreamBlocks(src, dst, blocks);
}

}  // namespace

bool RowCopyStreams(const uint8_t* src, const uint8_t* dst, int length, bool stream) {
  constexpr uintptr_t TrailingFrom = 0xFEC0, TrailingTo = 0xFFF0;
  const int skew = (16 - Misalignment(dst, 16)) % 16;
  const uintptr_t distance =
      (reinterpret_cast<uintptr_t>(src) - reinterpret_cast<uintptr_t>(dst)) & 0xFFFF;
  return stream && length - skew >= StreamingRowBytes &&
         (distance < TrailingFrom || distance > TrailingTo);
}

void CopyRowStreaming(const uint8_t* src, uint8_t* dst, int length, bool stream) {
  if (!RowCopyStreams(src, dst, length, stream)) return CopyBytes(src, dst, length);
  // One unaligned move aligns the destination; a few bytes are written twice with one value.
  if (const int skew = (16 - Misalignment(dst, 16)) % 16; skew != 0) {
    Store(dst, Load<U8x16>(src));
    src += skew, dst += skew, length -= skew;
  }
  // The bytes after the last block go first, with plain stores: after it, they would wait for the
  // streamed part of a line that they share with it to reach memory, and then read the line back.
  const int64_t blocks = length - length % BlockBytes;
  CopyBytes(src + blocks, dst + blocks, length - blocks);
  StreamBlocks(src, dst, blocks);
  StoreFence();
}

Status CopyPlane8u(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width,
                   int height) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  CopyPlaneStreaming(src, srcStep, dst, dstStep, width, height);
  return StatusOk;
}

void CopyPlaneStreaming(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width,
                        int height) {
  const bool stream = PlaneCopyStreams(srcStep, dstStep, width, height, QueryCacheSize);
  CopyPlane(src, srcStep, dst, dstStep, width, height, stream);
}

void CopyPlane(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int width, int height,
               bool stream) {
  const int64_t bytes = int64_t{width} * height;
  const bool oneRow = width == srcStep && width == dstStep && bytes <= INT32_MAX;
  const int64_t rowBytes = oneRow ? bytes : width;
  const int rows = oneRow ? 1 : height;
  for (int y = 0; y < rows; ++y) {
    const uint8_t* from = src + ptrdiff_t{y} * srcStep;
    uint8_t* to = dst + ptrdiff_t{y} * dstStep;
    stream ? StreamPlaneRow(from, to, rowBytes) : CopyBytes(from, to, rowBytes);
  }
  if (stream) StoreFence();
}

}  // namespace ovk::chromalayout
