/*
 * Applies a constant to float arrays, or copies them, after checking pointers and length. Addition
 * and subtraction share one loop of four-lane vectors with a scalar tail, and turn into a plain
 * copy when the constant is zero. The copy picks ordinary or streaming stores by size and cache.
 */
#include "perceptual/gamma_arrays.h"

#include <cstring>

#include "frame/cache_size.h"
#include "simd/memory.h"

namespace ovk {
namespace {

constexpr size_t StreamingFloor = 128 * 1024;  // copies up to this size never stream

template <class Operation>
Status EachFloat(const uint8_t* src, float value, uint8_t* dst, int len, Operation operation) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // A NaN value fails this test and so reaches the results through the arithmetic.
  if (value == 0) return CopyArray32f(src, dst, len);
  ptrdiff_t i = 0;
  for (; i + 4 <= len; i += 4) {
    Store(dst + 4 * i, operation(Load<F32x4>(src + 4 * i), F32x4(value)));
  }
  for (; i < len; ++i) Store(dst + 4 * i, operation(Load<float>(src + 4 * i), value));
  return StatusOk;
}

}  // namespace

Status SubConst32f(const uint8_t* src, float value, uint8_t* dst, int len) {
  return EachFloat(src, value, dst, len, [](auto x, auto v) { return x - v; });
}

Status AddConst32f(const uint8_t* src, float value, uint8_t* dst, int len) {
  return EachFloat(src, value, dst, len, [](auto x, auto v) { return x + v; });
}

Status CopyArray32f(const uint8_t* src, uint8_t* dst, int len) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  CopyBytesStreaming(src, dst, 4 * static_cast<size_t>(len));
  return StatusOk;
}

uint8_t* CopyBytesStreaming(const uint8_t* src, uint8_t* dst, size_t n) {
  if (src == dst) return dst;
  uint8_t* const start = dst;
  if (n > StreamingFloor) {
    // Bytes up to the 16-byte boundary that streaming stores need: an address ending in 0x4 gives
    // 12. As n is above 128 KiB here, n - head cannot wrap.
    const size_t head = -reinterpret_cast<uintptr_t>(dst) % 16;
    const CpuidCacheSize cache = QueryCacheSize();
    if (cache && n - head > static_cast<size_t>(*cache) / 2) {
      std::memcpy(dst, src, head);
      src += head, dst += head, n -= head;
      for (; n >= 16; src += 16, dst += 16, n -= 16) {
        Store<StoreMode::Streaming>(dst, Load<U8x16>(src));
      }
      // Streaming stores are weakly ordered; the fence keeps them ahead of later stores.
      StoreFence();
    }
  }
  std::memcpy(dst, src, n);
  return start;
}

}  // namespace ovk
