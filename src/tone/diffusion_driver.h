// The error-diffusion drivers: the work buffer, the channels one by one, the rows four at a time.
#pragma once

#include "tone/four_rows.h"

namespace ovk::tone {

// Reduces the region one channel at a time, each as a plane, from zero error at its top.
template <class Pair, class Method, bool Noise, Layout L>
Status ReduceDiffused(const RegionRows& rows, int32_t intervals, uint32_t noise, void* buffer) {
  if (buffer == nullptr) return StatusNullPointer;
  uint8_t* base = AlignWorkBuffer(buffer);
  const Diffusion<Pair, Method, Noise> call(intervals, noise, base);

  using Src = typename Pair::Src;
  using Dst = typename Pair::Dst;
  constexpr int Border = Method::Border;
  const int width = rows.size.width, height = rows.size.height;
  const ptrdiff_t rowLength = ptrdiff_t{width} + 2 * Border;
  float* first = ErrorRowsAt(base, Noise);
  for (int channel = 0; channel < Shape<L>::Reduced; ++channel) {
    const auto src = [&](int y) { return rows.Src(y) + channel * sizeof(Src); };
    const auto dst = [&](int y) { return rows.Dst(y) + channel * sizeof(Dst); };
    std::memset(first, 0, Method::Rows * rowLength * sizeof(float));
    // Two above, above, current; the first is unused by Floyd-Steinberg.
    std::array<float*, 3> errors{};
    for (int i = 0; i < 3; ++i) {
      errors[i] = first + Border + (Method::Rows == 3 ? i : std::max(i - 1, 0)) * rowLength;
    }
    FourRows<Pair, Method, Noise> four(call, errors[0], errors[1], width);
    int y = 0;
    for (; height - y >= 4; y += 4) {
      four.Run({src(y), src(y + 1), src(y + 2), src(y + 3)},
               {dst(y), dst(y + 1), dst(y + 2), dst(y + 3)}, static_cast<uint32_t>(y),
               Shape<L>::Samples);
    }
    for (; y < height; ++y) {
      ErrorDiffusionRow(call, src(y), dst(y), errors, width, 2u * static_cast<uint32_t>(y),
                        Shape<L>::Samples);
      const auto oldest = errors.begin() + (3 - Method::Rows);
      std::rotate(oldest, oldest + 1, errors.end());
    }
  }
  return StatusOk;
}

}  // namespace ovk::tone
