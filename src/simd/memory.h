// Loads and stores. Addresses are bytes and need no alignment, except for streaming stores.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "simd/shuffle.h"
#include "simd/vec.h"

namespace ovk {

// Reads a vector or a single sample.
template <class V>
V Load(const uint8_t* address) {
  V value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

// Reads `Bytes` bytes into the first lanes; the others are zero.
template <class V, int Bytes>
V LoadLow(const uint8_t* address) {
  static_assert(Bytes == 4 || Bytes == 8);
  if constexpr (Bytes == 4) return V::From(_mm_cvtsi32_si128(Load<int32_t>(address)));
  if constexpr (Bytes == 8) return V::From(_mm_loadu_si64(address));
}

// A streaming store passes the cache by, and a StoreFence() has to follow the last one before the
// call returns. Its address is a multiple of 16; in pieces, a multiple of 4, each 16 bytes being
// written as four streaming stores of 4 bytes. Masked, at any address, the layout says which bytes
// of each 16 are written (StreamMasked).
enum class StoreMode { Cached, Streaming, StreamingPieces, StreamingMasked };

// Writes, past the cache, the bytes of `value` whose byte in `mask` has its top bit set; the others
// are neither read nor written. Any address.
inline void StreamMasked(uint8_t* address, U8x16 value, U8x16 mask) {
  _mm_maskmoveu_si128(value.raw, mask.raw, reinterpret_cast<char*>(address));
}

// Writes the first `Bytes` bytes of a vector with streaming stores of 4 bytes each, to an address
// that is a multiple of 4. Nothing beyond them is touched.
template <int Bytes>
void StreamLow(uint8_t* address, U8x16 v) {
  static_assert(Bytes % 4 == 0 && Bytes <= 16);
  __m128i bits = v.raw;
  for (int i = 0; i < Bytes; i += 4, bits = _mm_srli_si128(bits, 4)) {
    _mm_stream_si32(reinterpret_cast<int*>(address + i), _mm_cvtsi128_si32(bits));
  }
}

// Writes a vector or a single sample.
template <StoreMode Mode = StoreMode::Cached, class V>
void Store(uint8_t* address, V value) {
  static_assert(Mode != StoreMode::StreamingMasked, "a masked store takes its mask from a layout");
  if constexpr (Mode == StoreMode::Streaming) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(address), As<U8x16>(value).raw);
  } else if constexpr (Mode == StoreMode::StreamingPieces) {
    StreamLow<16>(address, As<U8x16>(value));
  } else {
    std::memcpy(address, &value, sizeof value);
  }
}

// Writes the first `Bytes` bytes of a vector.
template <int Bytes, class T>
void StoreLow(uint8_t* address, Vec<T> v) {
  static_assert(Bytes == 4 || Bytes == 8);
  if constexpr (Bytes == 4) Store(address, _mm_cvtsi128_si32(As<U8x16>(v).raw));
  if constexpr (Bytes == 8) _mm_storeu_si64(address, As<U8x16>(v).raw);
}

// Writes bytes `First` to `First` + `Bytes` - 1 of a vector, straight from the register.
template <int First, int Bytes, class T>
void StorePart(uint8_t* address, Vec<T> v) {
  static_assert(First >= 0 && First + Bytes <= 16);
  const __m128i bits = As<U8x16>(v).raw;
  if constexpr (Bytes <= 2 && (First % 2 == 0 || Bytes == 1)) {
    const auto word = static_cast<uint16_t>(_mm_extract_epi16(bits, First / 2));
    if constexpr (Bytes == 2) {
      Store(address, word);
    } else {
      *address = static_cast<uint8_t>(word >> (First % 2 * 8));
    }
  } else if constexpr (First == 0) {
    StoreLow<Bytes>(address, v);
  } else {
    // A shuffle of whole lanes writes another register, where a shift would need a copy first.
    static_assert(First % 4 == 0 && (Bytes == 4 || Bytes == 8));
    constexpr int Lane = First / 4, Next = std::min(Lane + 1, 3);
    StoreLow<Bytes>(address, U8x16::From(_mm_shuffle_epi32(bits, Lane | Next << 2)));
  }
}

inline void StoreFence() { _mm_sfence(); }

// Copies up to `Most` bytes between places that do not overlap, in line: the largest moves that
// fit, the last of them ending at the last byte. No byte outside the two ranges is touched.
template <size_t Most>
void CopyFew(uint8_t* to, const uint8_t* from, size_t bytes) {
  if (bytes > Most) __builtin_unreachable();
  const auto copy = [&]<class T>(size_t at) { Store(to + at, Load<T>(from + at)); };
  if constexpr (Most >= 16) {
    if (bytes >= 16) {
      for (size_t at = 0; at + 16 < bytes; at += 16) copy.template operator()<U8x16>(at);
      return copy.template operator()<U8x16>(bytes - 16);
    }
  }
  if (Most >= 8 && bytes >= 8) {
    copy.template operator()<uint64_t>(0);
    copy.template operator()<uint64_t>(bytes - 8);
  } else if (Most >= 4 && bytes >= 4) {
    copy.template operator()<uint32_t>(0);
    copy.template operator()<uint32_t>(bytes - 4);
  } else if (bytes > 0) {
    to[0] = from[0];
    to[bytes / 2] = from[bytes / 2];
    to[bytes - 1] = from[bytes - 1];
  }
}

namespace detail {

// Lane i of RotateLanes(v, n) is v[(i + n) % 16]. Lane i of SlideLanes(low, high, n) is low[i + n],
// or high[i + n - 16] from lane 16 - n on.
inline constexpr auto RotateIndices = [] {
  std::array<uint8_t, 32> indices{};
  for (int i = 0; i < 32; ++i) indices[i] = static_cast<uint8_t>(i % 16);
  return indices;
}();
inline constexpr auto SlideIndices = [] {
  std::array<uint8_t, 48> indices{};
  for (int i = 0; i < 48; ++i) indices[i] = static_cast<uint8_t>(i / 16 == 1 ? 0x80 : i % 16);
  return indices;
}();

}  // namespace detail

// v[n], v[n + 1], ..., v[15], v[0], ..., v[n - 1], for n from 0 to 16.
inline U8x16 RotateLanes(U8x16 v, size_t n) {
  return LookUp(v, Load<U8x16>(detail::RotateIndices.data() + n));
}

// The lanes of `low` from lane n on, continued by the first lanes of `high`, for n from 0 to 16.
inline U8x16 SlideLanes(U8x16 low, U8x16 high, size_t n) {
  return LookUp(low, Load<U8x16>(detail::SlideIndices.data() + n)) |
         LookUp(high, Load<U8x16>(detail::SlideIndices.data() + 16 + n));
}

namespace detail {

// Lane i of vector k of the filler takes lane 16 - Cell + (16 k + i) mod Cell of the 16 bytes that
// end the row: byte (16 k + i) mod Cell of its last cell.
template <size_t Cell, size_t Most>
inline constexpr auto FillerIndices = [] {
  std::array<uint8_t, Most> indices{};
  for (size_t i = 0; i < Most; ++i) indices[i] = static_cast<uint8_t>(16 - Cell + i % Cell);
  return indices;
}();

}  // namespace detail

// A block on the stack that stands in for the end of a row is written and read in aligned 16-byte
// vectors, one store for each load: a load that takes its bytes from several narrower stores, or
// from parts of two, cannot be served from them and waits until they reach the cache.
//
// StageFew copies the first `bytes` bytes at `from`, whole cells of `Cell` bytes, into the
// 16-aligned block of `Most` bytes, and fills the rest of the block with copies of the last cell.
// So the block holds only cells of the row. It reads no byte outside the 16 that end at
// from + bytes and the `bytes` from `from` on.
template <size_t Most, size_t Cell>
void StageFew(uint8_t* block, const uint8_t* from, size_t bytes) {
  static_assert(Most % 16 == 0 && Cell <= 16);
  const U8x16 last = Load<U8x16>(from + bytes - 16);
  const auto filler = [](size_t at) {
    return Load<U8x16>(detail::FillerIndices<Cell, Most>.data() + at);
  };
  size_t at = 0;
  for (; at + 16 <= bytes; at += 16) Store(block + at, Load<U8x16>(from + at));
  if (at < bytes) {
    // The row's last bytes, then the filler from the first byte of a cell: `bytes` is whole cells.
    Store(block + at, SlideLanes(last, LookUp(last, filler(0)), at + 16 - bytes));
    at += 16;
  }
  for (; at < Most; at += 16) Store(block + at, LookUp(last, filler(at)));
}

// Copies the first `bytes` bytes of a 16-aligned block that was written in aligned 16-byte vectors
// to `to`, loading each vector of the block whole.
inline void UnstageFew(uint8_t* to, const uint8_t* block, size_t bytes) {
  if (bytes < 16) return CopyFew<15>(to, block, bytes);  // narrow loads, each within one vector
  size_t at = 0;
  for (; at + 16 <= bytes; at += 16) Store(to + at, Load<U8x16>(block + at));
  if (at < bytes) {
    const U8x16 low = Load<U8x16>(block + at - 16), high = Load<U8x16>(block + at);
    Store(to + bytes - 16, SlideLanes(low, high, bytes - at));
  }
}

// Writes the last `bytes` bytes of `v`, fewer than 16, to the bytes before `toEnd`, straight from
// the register: the largest piece that fits, twice, the first from the lanes rotated into place.
inline void StoreLastFew(uint8_t* toEnd, U8x16 v, size_t bytes) {
  const U8x16 first = RotateLanes(v, 16 - bytes);
  if (bytes >= 8) {
    StorePart<0, 8>(toEnd - bytes, first);
    StorePart<8, 8>(toEnd - 8, v);
  } else if (bytes >= 4) {
    StorePart<0, 4>(toEnd - bytes, first);
    StorePart<12, 4>(toEnd - 4, v);
  } else if (bytes >= 2) {
    StorePart<0, 2>(toEnd - bytes, first);
    StorePart<14, 2>(toEnd - 2, v);
  } else if (bytes == 1) {
    StorePart<15, 1>(toEnd - 1, v);
  }
}

// Copies the last `bytes` bytes, fewer than `Block`, before `blockEnd`, a multiple of 16 that ends
// a block written in aligned 16-byte vectors, to the bytes before `toEnd`, loading each vector of
// the block whole. Every load lies at a fixed distance from `blockEnd`, so that a block on the
// stack that the caller fills in line can stay in registers.
template <size_t Block>
void UnstageLast(uint8_t* toEnd, const uint8_t* blockEnd, size_t bytes) {
  const auto last = [&](size_t k) { return Load<U8x16>(blockEnd - 16 * (k + 1)); };
  [&]<size_t... K>(std::index_sequence<K...>) {
    const auto copy = [&]<size_t Vector>(std::integral_constant<size_t, Vector>) {
      constexpr size_t At = 16 * (Vector + 1);
      if (bytes >= At) {
        Store(toEnd - At, last(Vector));
      } else if (bytes > At - 16) {
        if constexpr (Vector == 0) {
          StoreLastFew(toEnd, last(0), bytes);
        } else {
          Store(toEnd - bytes, SlideLanes(last(Vector), last(Vector - 1), At - bytes));
        }
      }
    };
    (copy(std::integral_constant<size_t, K>{}), ...);
  }
  (std::make_index_sequence<(Block + 15) / 16>{});
}

// Copies `bytes` bytes, the aligned 16-byte vectors among them with streaming stores and the others
// plainly. Returns whether it made a streaming store.
inline bool CopyPastCache(uint8_t* to, const uint8_t* from, size_t bytes) {
  const size_t head = std::min<size_t>(bytes, (16 - reinterpret_cast<uintptr_t>(to) % 16) % 16);
  size_t i = head;
  for (; i + 16 <= bytes; i += 16) Store<StoreMode::Streaming>(to + i, Load<U8x16>(from + i));
  CopyFew<15>(to, from, head);
  CopyFew<15>(to + i, from + i, bytes - i);
  return i > head;
}

// Asks for the cache line at `address` + `Ahead`, so that a row that is written line after line
// finds its lines fetched when it reaches them, past page boundaries too. The address may lie
// beyond the image: a prefetch is a hint, which neither faults nor changes memory.
template <int Ahead>
void PrefetchAhead(const uint8_t* address) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(address) + Ahead;
  _mm_prefetch(reinterpret_cast<const char*>(at), _MM_HINT_T0);
}

// Whether every one of these addresses, steps and counts is a multiple of 16.
template <class... Values>
bool AllAligned(Values... values) {
  const auto bits = []<class V>(V value) {
    if constexpr (std::is_pointer_v<V>) {
      return reinterpret_cast<uintptr_t>(value);
    } else {
      return static_cast<uintptr_t>(value);
    }
  };
  return (bits(values) | ...) % 16 == 0;
}

}  // namespace ovk
