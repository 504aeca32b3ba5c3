// When the conversions pass the cache by. The sizes are those that a call converts, and the sums
// and products are formed in 64 bits.
#pragma once

#include "frame/image.h"
#include "frame/walk.h"
#include "simd/memory.h"

namespace ovk::chromalayout {

// Which stores of a call pass the cache by.
struct Streaming {
  bool stores = false;  // the vector stores of every row
  bool luma = false;    // the copies of whole luma rows
};

enum class StreamRule {
  Never,
  LargeRows,         // the vector stores, where all rows are large and the destination aligned
  LargeRowsThen16,   // the same, and those of one group of 16 after the groups of 32
  LargeLuma,         // the luma copies, above LargeLumaPixels
  VeryLargeLuma,     // the same above VeryLargeLumaPixels
  LargePackedTo411,  // the vector stores, from LargePackedTo411 on, with aligned planes
};

// A packed destination is streamed when the rows of all planes together are large.
constexpr int64_t LargeRowBytes = 0x80000;

constexpr bool RowsAreLarge(int64_t stepSum, int rows) { return stepSum * rows > LargeRowBytes; }

constexpr int64_t LargeLumaPixels = 348'602;
constexpr int64_t VeryLargeLumaPixels = 0x80000;

// Packed 4:2:2 to two-plane 4:1:1 counts 3.5 bytes a pixel.
constexpr int64_t LargePackedTo411 = 0x180001;

constexpr bool PackedTo411IsLarge(ImageSize size) {
  return (3 * int64_t{size.width} + size.width / 2) * size.height >= LargePackedTo411;
}

template <StreamRule Rule, class From, class To>
Streaming Decide(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size) {
  using enum StreamRule;
  if constexpr (Rule == LargeRows || Rule == LargeRowsThen16) {
    int64_t steps = dst.plane(0).step;
    for (size_t i = 0; i < PlaneCount<From>; ++i) steps += src.plane(i).step;
    return {.stores = RowsAreLarge(steps, size.height) &&
                      AllAligned(dst.plane(0).origin, dst.plane(0).step)};
  } else if constexpr (Rule == LargeLuma || Rule == VeryLargeLuma) {
    return {.luma = PixelCount(size) > (Rule == LargeLuma ? LargeLumaPixels : VeryLargeLumaPixels)};
  } else if constexpr (Rule == LargePackedTo411) {
    const Plane<uint8_t> luma = dst.plane(0), chroma = dst.plane(1);
    return {.stores = PackedTo411IsLarge(size) &&
                      AllAligned(luma.origin, luma.step, chroma.origin, chroma.step)};
  } else {
    return {};
  }
}

// How a call that streams its vector stores writes a row: its blocks of 32 past the cache and,
// where the rule says so, the first 16 pixels of a last block that holds at least 16 (the luma
// alone where its chroma fills no whole vector); the rest plainly.
template <StreamRule Rule>
constexpr StorePlan StreamedStores{
    .mode = StoreMode::Streaming,
    .tailGroup =
        Rule == StreamRule::LargeRowsThen16 || Rule == StreamRule::LargePackedTo411 ? 16 : 0};

}  // namespace ovk::chromalayout
