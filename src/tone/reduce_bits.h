// The entry of the bit reductions: the checks, and the choice of method.
#pragma once

#include "tone/drivers.h"

namespace ovk::tone {

// `levels` - 2 is compared unsigned, so that 0 and 1 fail too.
template <class Pair>
constexpr uint32_t MostLevels = sizeof(typename Pair::Dst) == 1 ? 256 : 65536;

constexpr uint32_t MostNoise = 100;

// The methods other than the nearest level and four-channel ordered dither take their steps in
// whole samples, so that a remainder is dropped there only. A caller's quirk that stays.
template <class Pair>
RegionRows InWholeSamples(RegionRows rows) {
  rows.srcStep &= -int64_t{sizeof(typename Pair::Src)};
  rows.dstStep &= -int64_t{sizeof(typename Pair::Dst)};
  return rows;
}

template <class Pair, class Method, Layout L>
Status Diffuse(const RegionRows& rows, int32_t intervals, uint32_t noise, void* buffer) {
  return noise != 0 ? ReduceDiffused<Pair, Method, true, L>(rows, intervals, noise, buffer)
                    : ReduceDiffused<Pair, Method, false, L>(rows, intervals, 0, buffer);
}

template <class Pair, Layout L>
Status ReduceBits(const void* src, int srcStep, void* dst, int dstStep, ImageSize size,
                  uint32_t noise, DitherType ditherType, uint32_t levels, void* buffer) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (noise > MostNoise) return StatusBadNoise;
  if (levels - 2 > MostLevels<Pair> - 2) return StatusBadLevels;

  const auto intervals = static_cast<int32_t>(levels - 1);
  const RegionRows bytes{static_cast<const uint8_t*>(src), srcStep, static_cast<uint8_t*>(dst),
                         dstStep, size};
  const RegionRows samples = InWholeSamples<Pair>(bytes);
  switch (ditherType) {
    case DitherNone:
      return ReduceNearest<Pair, L>(bytes, intervals);
    case DitherBayer: {
      const RegionRows& rows = L == Layout::C4 ? bytes : samples;
      return noise == 0 ? ReduceBayer<Pair, L>(rows, intervals)
                        : ReduceBayerNoise<Pair, L>(rows, intervals, noise, buffer);
    }
    case DitherFloydSteinberg:
      return Diffuse<Pair, FloydSteinberg, L>(samples, intervals, noise, buffer);
    case DitherJarvisJudiceNinke:
      return Diffuse<Pair, JarvisJudiceNinke, L>(samples, intervals, noise, buffer);
    case DitherStucki:
      return Diffuse<Pair, Stucki, L>(samples, intervals, noise, buffer);
    default:
      return StatusBadDitherType;
  }
}

}  // namespace ovk::tone
