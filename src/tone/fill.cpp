// Filling rows and images with a repeated unit, and the masked and alpha-keeping copies.

#include "tone/fill.h"

#include <array>
#include <cstring>

#include "core/ovkcore.h"
#include "simd/arithmetic.h"
#include "simd/memory.h"
#include "tone/statistics.h"

namespace ovk::tone {
namespace {

// One unaligned store reaches the next 16-byte boundary; aligned blocks follow, and the tail is
// written from the unit's phase there. Where the pattern shifts, the blocks read it from the phase
// at the boundary, so that they stay in step with the units from `dst` on.
template <int PatternBytes, bool Shifts>
void FillRowUnits(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  constexpr int Parts = PatternBytes / 16;
  constexpr int Block = Parts == 1 ? 64 : 48;
  ptrdiff_t phase = 0;  // of the pattern at `dst`
  const auto advance = [&](ptrdiff_t bytes) {
    dst += bytes, length -= bytes;
    if (Shifts) phase = (phase + bytes) % PatternBytes;
  };
  if (length >= Block) {
    if (const auto misalignment = reinterpret_cast<uintptr_t>(dst) % 16; misalignment != 0) {
      Store(dst, Load<U8x16>(pattern));
      advance(static_cast<ptrdiff_t>(16 - misalignment));
    }
    std::array<U8x16, Parts> parts;
    for (int i = 0; i < Parts; ++i) parts[i] = Load<U8x16>(pattern + phase + 16 * i);
    const auto blocks = [&]<StoreMode Mode>() {
      for (; length >= Block; dst += Block, length -= Block) {
        for (int i = 0; i < Block / 16; ++i) Store<Mode>(dst + 16 * i, parts[i % Parts]);
      }
    };
    if (stream != 0) {
      blocks.template operator()<StoreMode::Streaming>();
      StoreFence();
    } else {
      blocks.template operator()<StoreMode::Cached>();
    }
  }
  while (length >= 16) {
    Store(dst, Load<U8x16>(pattern + phase));
    advance(16);
  }
  for (ptrdiff_t i = 0; i < length; ++i) dst[i] = pattern[(phase + i) % PatternBytes];
}

// FillMaskTable, as the masked and alpha-keeping kernels use it.
struct MaskTable {
  uint8_t colour8u[16], alpha8u[16], colour16u[16], alpha16u[16];
  uint8_t topBit[16];  // added with saturation, so that every nonzero mask byte gets its top bit
  uint64_t pixels0to2[8], pixels2to5[16], pixels5to7[8];  // by mask bits 0-2, 2-5 and 5-7
};

constexpr MaskTable MakeMaskTable() {
  MaskTable t{};
  for (int i = 0; i < 16; ++i) {
    t.colour8u[i] = i % 4 == 3 ? 0x00 : 0xFF;
    t.alpha8u[i] = i % 4 == 3 ? 0xFF : 0x00;
    t.colour16u[i] = i % 8 >= 6 ? 0x00 : 0xFF;
    t.alpha16u[i] = i % 8 >= 6 ? 0xFF : 0x00;
    t.topBit[i] = 0x7F;
  }
  // Byte b of an 8-byte part of eight 3-byte pixels belongs to pixel (8 * part + b) / 3.
  const auto selection = [](int part, unsigned bits, int firstBit) {
    uint64_t mask = 0;
    for (int b = 0; b < 8; ++b) {
      if (bits >> ((8 * part + b) / 3 - firstBit) & 1) mask |= uint64_t{0xFF} << (8 * b);
    }
    return mask;
  };
  for (unsigned m = 0; m < 8; ++m) t.pixels0to2[m] = selection(0, m, 0);
  for (unsigned m = 0; m < 16; ++m) t.pixels2to5[m] = selection(1, m, 2);
  for (unsigned m = 0; m < 8; ++m) t.pixels5to7[m] = selection(2, m, 5);
  return t;
}

alignas(16) constexpr MaskTable FillMaskTable = MakeMaskTable();

// The units at `offset` of a source row that advances with the destination, or of a pattern that
// stays at its start.
template <bool FromRow>
const uint8_t* UnitAt(const uint8_t* from, ptrdiff_t offset) {
  return FromRow ? from + offset : from;
}

// Single bytes to the 16-byte boundary, then blocks of 16 skipped, stored whole, or blended.
template <bool FromRow>
void MaskedBytes(const uint8_t* from, uint8_t* dst, int count, const uint8_t* mask) {
  ptrdiff_t i = 0;
  const auto one = [&](ptrdiff_t at) {
    if (mask[at] != 0) dst[at] = *UnitAt<FromRow>(from, at);
  };
  for (; i < count && reinterpret_cast<uintptr_t>(dst + i) % 16 != 0; ++i) one(i);
  const auto topBit = Load<U8x16>(FillMaskTable.topBit);
  for (; count - i >= 16; i += 16) {
    const U8x16 selected = AddSaturated(Load<U8x16>(mask + i), topBit);
    const unsigned bits = TopBits(selected);
    if (bits == 0) continue;
    const auto source = Load<U8x16>(UnitAt<FromRow>(from, i));
    const U8x16 take = As<U8x16>(As<I8x16>(selected) < I8x16(0));
    Store(dst + i, bits == 0xFFFF ? source : Select(take, source, Load<U8x16>(dst + i)));
  }
  for (; i < count; ++i) one(i);
}

// Single pixels to the 8-byte boundary, then blocks of eight pixels blended in three 8-byte parts.
template <bool FromRow>
void MaskedPixels(const uint8_t* from, uint8_t* dst, int count, const uint8_t* mask) {
  ptrdiff_t i = 0;
  const auto one = [&](ptrdiff_t at) {
    if (mask[at] != 0) std::memcpy(dst + 3 * at, UnitAt<FromRow>(from, 3 * at), 3);
  };
  for (; i < count && reinterpret_cast<uintptr_t>(dst + 3 * i) % 8 != 0; ++i) one(i);
  for (; count - i >= 8; i += 8) {
    unsigned m = 0;
    for (int p = 0; p < 8; ++p) m |= unsigned{mask[i + p] != 0} << p;
    if (m == 0) continue;
    const uint64_t selections[3] = {FillMaskTable.pixels0to2[m & 7],
                                    FillMaskTable.pixels2to5[(m >> 2) & 15],
                                    FillMaskTable.pixels5to7[(m >> 5) & 7]};
    for (int part = 0; part < 3; ++part) {
      uint8_t* at = dst + 3 * i + 8 * part;
      const auto source = Load<uint64_t>(UnitAt<FromRow>(from, 3 * i) + 8 * part);
      Store(at, (source & selections[part]) | (Load<uint64_t>(at) & ~selections[part]));
    }
  }
  for (; i < count; ++i) one(i);
}

// Pixels one at a time to the 16-byte boundary, then blocks of 32 bytes blended, then the rest.
template <class T>
void KeepAlpha(const T* src, T* dst, int count, const uint8_t* colour, const uint8_t* alpha) {
  constexpr int Pixel = 4 * sizeof(T);
  const auto* from = reinterpret_cast<const uint8_t*>(src);
  auto* to = reinterpret_cast<uint8_t*>(dst);
  const ptrdiff_t bytes = ptrdiff_t{count} * sizeof(T);
  ptrdiff_t i = 0;
  const auto one = [&](ptrdiff_t at) { std::memcpy(to + at, from + at, 3 * sizeof(T)); };
  const bool whole = reinterpret_cast<uintptr_t>(to) % Pixel == 0;
  for (; i < bytes && (!whole || reinterpret_cast<uintptr_t>(to + i) % 16 != 0); i += Pixel) one(i);
  const auto keep = Load<U8x16>(alpha), take = Load<U8x16>(colour);
  for (; bytes - i >= 32; i += 32) {
    for (int half = 0; half < 32; half += 16) {
      const ptrdiff_t at = i + half;
      Store(to + at, (Load<U8x16>(from + at) & take) | (Load<U8x16>(to + at) & keep));
    }
  }
  for (; i < bytes; i += Pixel) one(i);
}

}  // namespace

void FillRowPattern16(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<16, false>(pattern, dst, length, stream);  // every byte alike: it never shifts
}
void FillRowUnit2(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<16, true>(pattern, dst, length, stream);
}
void FillRowUnit3(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<48, true>(pattern, dst, length, stream);
}
void FillRowUnit4(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<16, true>(pattern, dst, length, stream);
}
void FillRowUnit6(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<48, true>(pattern, dst, length, stream);
}
void FillRowUnit8(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<16, true>(pattern, dst, length, stream);
}
void FillRowUnit12(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<48, true>(pattern, dst, length, stream);
}
void FillRowUnit16(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream) {
  FillRowUnits<16, true>(pattern, dst, length, stream);
}

void FillRowMaskedC1(const uint8_t* pattern, uint8_t* dst, int count, const uint8_t* mask) {
  MaskedBytes<false>(pattern, dst, count, mask);
}
void FillRowMaskedC3(const uint8_t* pattern, uint8_t* dst, int count, const uint8_t* mask) {
  MaskedPixels<false>(pattern, dst, count, mask);
}
void CopyRowMaskedC1(const uint8_t* src, uint8_t* dst, int count, const uint8_t* mask) {
  MaskedBytes<true>(src, dst, count, mask);
}
void CopyRowMaskedC3(const uint8_t* src, uint8_t* dst, int count, const uint8_t* mask) {
  MaskedPixels<true>(src, dst, count, mask);
}

void CopyRowKeepAlpha8u(const uint8_t* src, uint8_t* dst, int count) {
  KeepAlpha(src, dst, count, FillMaskTable.colour8u, FillMaskTable.alpha8u);
}
void CopyRowKeepAlpha16u(const uint16_t* src, uint16_t* dst, int count) {
  KeepAlpha(src, dst, count, FillMaskTable.colour16u, FillMaskTable.alpha16u);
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
