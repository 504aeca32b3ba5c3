// Tone mapping of float images to 8 bits, by one scale for the whole region: 255 over its maximum,
// or over twice its mean.

#include <cfloat>

#include "frame/exports.h"
#include "tone/fill.h"
#include "tone/statistics.h"
#include "tone/type_pairs.h"

namespace ovk {
namespace {

using namespace tone;

// trunc(sample x scale) within 0..255. A product beyond 255, +infinity among them, gives 255 and
// NaN gives 0.
template <class F>
auto MapSample(F sample, F scale) {
  return Truncate(Smaller(Larger(sample * scale, Lanes<F>(0.0f)), Lanes<F>(255.0f)));
}

constexpr int MapGroup = 16;

void MapRow(const uint8_t* src, uint8_t* dst, int width, float scale) {
  const auto one = [&](int x) {
    dst[x] = static_cast<uint8_t>(MapSample(Load<float>(src + 4 * ptrdiff_t{x}), scale));
  };
  const uintptr_t from = reinterpret_cast<uintptr_t>(src), to = reinterpret_cast<uintptr_t>(dst);
  // Each sample is read before its byte is written. A destination that starts at or before its
  // source row (in place, for one) only ever overwrites samples already read, in groups too; one
  // that starts inside the source row goes pixel by pixel.
  const bool groupsServe = to <= from || to >= from + 4 * static_cast<uint64_t>(width);
  int x = 0;
  if (groupsServe && width > 6) {
    const F32x4 k(scale);
    for (; width - x >= MapGroup; x += MapGroup) {
      const auto part = [&](int i) {
        return MapSample(Load<F32x4>(src + 4 * (ptrdiff_t{x} + 4 * i)), k);
      };
      Store(dst + x, PackSaturated<uint8_t>(Quad<I32x4>{part(0), part(1), part(2), part(3)}));
    }
  }
  for (; x < width; ++x) one(x);
}

// The statistic s is below zero: nothing is written. Not above the smallest normal float (zero,
// tiny or NaN): the region becomes 0.
template <class Statistic>
Status MapImage(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roiSize,
                const Statistic& statistic) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  const auto [s, scale] = statistic();
  if (s < 0) return StatusNoOperation;
  if (!(s > FLT_MIN)) return FillImage8u(0, dst, dstStep, roiSize);

  const float k = scale();
  // A source row's offset is rounded down to whole floats.
  const auto* bytes = reinterpret_cast<const uint8_t*>(src);
  for (int y = 0; y < roiSize.height; ++y) {
    MapRow(bytes + (ptrdiff_t{y} * srcStep & -ptrdiff_t{4}), dst + ptrdiff_t{y} * dstStep,
           roiSize.width, k);
  }
  return StatusOk;
}

}  // namespace

Status OVK_CALL ovkiToneMapLinear_32f8u_C1R(const float* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize) {
  return MapImage(src, srcStep, dst, dstStep, roiSize, [&] {
    float m = 0;
    ImageMax32f(src, srcStep, roiSize, &m);
    return std::pair{double{m}, [m] { return 255.0f / m; }};
  });
}

Status OVK_CALL ovkiToneMapMean_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize) {
  return MapImage(src, srcStep, dst, dstStep, roiSize, [&] {
    double mean = 0;
    ImageMean32f(src, srcStep, roiSize, &mean, SumHintFast);
    const double d = mean + mean;
    return std::pair{d, [d] { return static_cast<float>(255.0 / d); }};
  });
}

}  // namespace ovk
