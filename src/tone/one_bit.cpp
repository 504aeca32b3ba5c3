// Reduction of 8-bit images to one bit per pixel, packed most significant bit first from any bit
// of the first byte: by a fixed threshold, or by Stucki error diffusion in integers.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "frame/exports.h"
#include "simd/arithmetic.h"
#include "simd/memory.h"
#include "simd/shuffle.h"
#include "tone/work_buffer.h"

namespace ovk {
namespace {

// Errors are kept in 1/8 grey levels and diffused values in 1/8192; white lies at 2047/8 = 255.875.
constexpr int32_t OneBitUnit = 8192;
constexpr int32_t OneBitWhite = 2047;
constexpr int32_t OneBitWeight = 23;  // 23 x 8 / 8192 per unit of weight, about 1/44.5

class StuckiBits {
 public:
  StuckiBits(uint8_t* base, int width, uint8_t threshold)
      : length_(ptrdiff_t{width} + 4), threshold_(int32_t{threshold} * OneBitUnit) {
    auto* first = reinterpret_cast<int32_t*>(base);
    std::memset(first, 0, 3 * length_ * sizeof(int32_t));
    for (int i = 0; i < 3; ++i) rows_[i] = first + 2 + i * length_;
  }

  bool Next(int x, uint8_t sample) {
    const int32_t *b = rows_[0], *a = rows_[1];
    int32_t* c = rows_[2];
    const int32_t s = 2 * (b[x - 1] + b[x + 1] + a[x - 2] + a[x + 2]) +
                      (4 * (b[x] + a[x - 1] + a[x + 1] + c[x - 2]) +
                       (8 * (a[x] + c[x - 1]) + (b[x - 2] + b[x + 2])));
    const int32_t v = sample * OneBitUnit + OneBitWeight * s;
    const bool white = v > threshold_;
    c[x] = (v >> 10) - (white ? OneBitWhite : 0);
    return white;
  }

  void EndRow() { std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end()); }

 private:
  ptrdiff_t length_;
  int32_t threshold_;
  std::array<int32_t*, 3> rows_{};  // two above, above, current; each at pixel 0
};

// Writes the bits of one row; bits of the first and last byte that hold no pixel keep their values.
template <class BitOf>
void PackRow(uint8_t* row, int offset, int width, const BitOf& bitOf) {
  ptrdiff_t position = offset;
  for (int x = 0; x < width;) {
    const int first = static_cast<int>(position % 8), count = std::min(8 - first, width - x);
    unsigned bits = 0;
    for (int i = 0; i < count; ++i) bits |= unsigned{bitOf(x + i)} << (7 - first - i);
    const unsigned mask = (0xFFu >> first) & (0xFFu << (8 - first - count));
    uint8_t& byte = row[position / 8];
    byte = static_cast<uint8_t>(mask == 0xFF ? bits : (byte & ~mask) | bits);
    x += count;
    position += count;
  }
}

// Sixteen pixels at a time once the row has reached a byte boundary: a compare, the bytes of each
// group of eight reversed so that the first pixel lands in the top bit, and a mask of the signs.
void ThresholdRow(const uint8_t* src, uint8_t* dst, int offset, int width, uint8_t threshold) {
  const auto above = [&](int x) { return src[x] > threshold; };
  const int head = std::min((8 - offset) % 8, width);
  PackRow(dst, offset, head, above);
  dst += (offset + head) / 8;
  int x = head;
  const U8x16 level(threshold);
  for (; width - x >= 16; x += 16, dst += 2) {
    const U8x16 pixels = Permute(Load<U8x16>(src + x), [](int i) { return i ^ 7; });
    const unsigned notAbove = TopBits(SubSaturated(pixels, level) == U8x16(0));
    Store(dst, static_cast<uint16_t>(~notAbove));
  }
  PackRow(dst, 0, width - x, [&](int i) { return above(x + i); });
}

}  // namespace

Status OVK_CALL ovkiReduceBits_8u1u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        int dstBitOffset, ImageSize roiSize, int /*reserved1*/,
                                        int /*reserved2*/, DitherType ditherType,
                                        uint32_t threshold, uint8_t* buffer) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1 || dstBitOffset < 0) return StatusBadSize;
  const int offset = dstBitOffset % 8;  // only the low three bits count: a quirk that stays
  const auto level = static_cast<uint8_t>(threshold);
  const auto srcRow = [&](int y) { return src + ptrdiff_t{y} * srcStep; };
  const auto dstRow = [&](int y) { return dst + ptrdiff_t{y} * dstStep; };

  if (ditherType == DitherNone) {
    for (int y = 0; y < roiSize.height; ++y)
      ThresholdRow(srcRow(y), dstRow(y), offset, roiSize.width, level);
    return StatusOk;
  }
  if (ditherType != DitherStucki) return StatusBadDitherType;
  if (buffer == nullptr) return StatusNullPointer;

  StuckiBits stucki(tone::AlignWorkBuffer(buffer), roiSize.width, level);
  for (int y = 0; y < roiSize.height; ++y) {
    const uint8_t* row = srcRow(y);
    PackRow(dstRow(y), offset, roiSize.width, [&](int x) { return stucki.Next(x, row[x]); });
    stucki.EndRow();
  }
  return StatusOk;
}

}  // namespace ovk
