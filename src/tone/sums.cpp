#include "tone/sums.h"

#include <array>
#include <type_traits>

#include "simd/convert.h"
#include "tone/walks.h"

namespace ovk::tone {
namespace {

// A block is `Samples` vectors, after which the channels line up again. Each lane of the widened
// accumulators takes one sample a block; they are flushed into 64-bit totals before they could
// overflow: 255 x 256 fits 16 bits, 32768 x 32768 fits 31.
template <class T, int Samples>
class IntegerSum {
  using Wide = std::conditional_t<sizeof(T) == 1, U16x8, I32x4>;
  static constexpr int PerVector = 16 / sizeof(T);
  static constexpr int BlockSamples = Samples * PerVector;
  static constexpr int BlocksPerFlush = sizeof(T) == 1 ? 256 : 32768;
  static constexpr int Accumulators = 2 * Samples;

 public:
  void Row(const uint8_t* row, int width) {
    const int64_t samples = int64_t{width} * Samples;
    int64_t i = 0;
    while (samples - i >= BlockSamples) {
      const int64_t blocks = std::min<int64_t>((samples - i) / BlockSamples, BlocksPerFlush);
      std::array<Wide, Accumulators> lanes{};
      for (int64_t b = 0; b < blocks; ++b, i += BlockSamples) {
        for (int v = 0; v < Samples; ++v) {
          const auto halves = Widen(Load<Vec<T>>(row + (i + v * PerVector) * sizeof(T)));
          lanes[2 * v] = lanes[2 * v] + As<Wide>(halves[0]);
          lanes[2 * v + 1] = lanes[2 * v + 1] + As<Wide>(halves[1]);
        }
      }
      Flush(lanes);
    }
    for (; i < samples; ++i)
      totals_[static_cast<size_t>(i % Samples)] += Load<T>(row + i * sizeof(T));
  }

  void Write(double* sums, int channels) const {
    for (int c = 0; c < channels; ++c) sums[c] = static_cast<double>(totals_[c]);
  }

 private:
  // Lane l of accumulator a holds sample 8a + l (8u) or 4a + l (16s) of each block.
  void Flush(const std::array<Wide, Accumulators>& lanes) {
    constexpr int Lanes = Wide::Lanes;
    for (int a = 0; a < Accumulators; ++a) {
      for (int l = 0; l < Lanes; ++l) totals_[(a * Lanes + l) % Samples] += lanes[a][l];
    }
  }

  std::array<int64_t, Samples> totals_{};
};

template <class T, int Samples, int Summed>
void SumIntegers(const T* src, int srcStep, int width, int height, double* pSum) {
  IntegerSum<T, Samples> sum;
  for (int y = 0; y < height; ++y) sum.Row(RowOf(src, srcStep, y), width);
  sum.Write(pSum, Summed);
}

// Three channels in twelve lanes, as the extremum walk lays them, folded at every row's end.
void SumRowC3(const uint8_t* row, int width, long double* totals) {
  F32x4 v[3] = {0.0f, 0.0f, 0.0f};
  const auto add = [&](int k, const uint8_t* at, int count) {
    v[k] = v[k] + (count == 4 ? Load<F32x4>(at) : LoadPart(at, count, 0.0f));
  };
  ptrdiff_t i = 0;
  for (; width - i >= 4; i += 4) {
    for (int k = 0; k < 3; ++k) add(k, row + 12 * i + 16 * k, 4);
  }
  const uint8_t* rest = row + 12 * i;
  const int left = 3 * static_cast<int>(width - i);  // floats, 0 to 9
  for (int k = 0; k < 3 && 4 * k < left; ++k) add(k, rest + 16 * k, std::min(4, left - 4 * k));
  const auto lane = [&](int c, int k) {
    const int e = 3 * (k % 4) + c;
    return v[e / 4][e % 4];
  };
  for (int c = 0; c < 3; ++c) {
    totals[c] += (lane(c, c + 1) + lane(c, c + 3)) + (lane(c, c + 2) + lane(c, c));
  }
}

// Four floats a pixel, in pairs: P takes the first, Q the second and an odd last pixel goes to P.
void SumRowFourFloats(const uint8_t* row, int width, long double* totals, int channels) {
  F32x4 p(0.0f), q(0.0f);
  ptrdiff_t i = 0;
  for (; width - i >= 2; i += 2) {
    p = p + Load<F32x4>(row + 16 * i);
    q = q + Load<F32x4>(row + 16 * i + 16);
  }
  if (i < width) p = p + Load<F32x4>(row + 16 * i);
  const F32x4 rowTotal = p + q;
  for (int c = 0; c < channels; ++c) totals[c] += rowTotal[c];
}

template <int Channels, class RowSum>
void SumFloats(const float* src, int srcStep, int width, int height, double* pSum,
               const RowSum& rowSum) {
  long double totals[4] = {};
  for (int y = 0; y < height; ++y) rowSum(RowOf(src, srcStep, y), width, totals);
  for (int c = 0; c < Channels; ++c) pSum[c] = static_cast<double>(totals[c]);
}

}  // namespace

void ImageSum8uKernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<uint8_t, 1, 1>(src, srcStep, width, height, pSum);
}
void ImageSum8uC3Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<uint8_t, 3, 3>(src, srcStep, width, height, pSum);
}
void ImageSum8uC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<uint8_t, 4, 4>(src, srcStep, width, height, pSum);
}
void ImageSum8uAC4Kernel(const uint8_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<uint8_t, 4, 3>(src, srcStep, width, height, pSum);
}
void ImageSum16sKernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<int16_t, 1, 1>(src, srcStep, width, height, pSum);
}
void ImageSum16sC3Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<int16_t, 3, 3>(src, srcStep, width, height, pSum);
}
void ImageSum16sC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<int16_t, 4, 4>(src, srcStep, width, height, pSum);
}
void ImageSum16sAC4Kernel(const int16_t* src, int srcStep, int width, int height, double* pSum) {
  SumIntegers<int16_t, 4, 3>(src, srcStep, width, height, pSum);
}

void ImageSum32fC3Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<3>(src, srcStep, width, height, pSum, SumRowC3);
}
void ImageSum32fC4Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<4>(src, srcStep, width, height, pSum,
               [](auto row, int count, auto totals) { SumRowFourFloats(row, count, totals, 4); });
}
void ImageSum32fAC4Kernel(const float* src, int srcStep, int width, int height, double* pSum) {
  SumFloats<3>(src, srcStep, width, height, pSum,
               [](auto row, int count, auto totals) { SumRowFourFloats(row, count, totals, 3); });
}

}  // namespace ovk::tone
