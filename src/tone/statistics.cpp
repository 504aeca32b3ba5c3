/*
 * Reduces a one-channel float region to its maximum, sum or mean. The checked entries test
 * pointers, then the size, before they run loops that check nothing; the mean goes through the
 * checked sum. A sum takes one of two routes: float lanes folded at each row's end and gathered in
 * long double, or double totals throughout. Float addition rounds, so the order of the additions
 * is part of the result.
 */
#include "tone/statistics.h"

#include <utility>

#include "tone/walks.h"

namespace ovk::tone {
namespace {

// One row's float lanes: V0 to V3, folded once at the row's end.
class FastRowSum {
 public:
  FastRowSum(const uint8_t* row, int width) {
    const auto address = reinterpret_cast<uintptr_t>(row);
    ptrdiff_t i = 0;
    // Whole floats never bring such a row to a 16-byte boundary, so it skips the head and its
    // groups of four all go to V0.
    if (address % 4 != 0) {
      for (; width - i >= 4; i += 4) Add(0, row + 4 * i, 4);
      Tail(row, width, i);
      return;
    }
    // Floats before the next 16-byte boundary: 4 bytes past one gives 12 / 4 = 3, two for V0 and
    // one for V1. The last % 4 turns the 4 of an aligned row into 0.
    const int head = static_cast<int>(16 - address % 16) / 4 % 4;
    if (head > 0 && width >= head) {
      if (head >= 2) Add(0, row, 2), i = 2;
      if (head != 2) Add(1, row + 4 * i, 1), i += 1;
    }
    for (; width - i >= 16; i += 16) {
      for (int k = 0; k < 4; ++k) Add(k, row + 4 * (i + 4 * k), 4);
    }
    // With 15 floats left, 8 go to V0 and V1, 4 to V2, then Tail puts 2 in V3 and 1 in V2.
    if (width - i >= 8) Add(0, row + 4 * i, 4), Add(1, row + 4 * i + 16, 4), i += 8;
    if (width - i >= 4) Add(2, row + 4 * i, 4), i += 4;
    Tail(row, width, i);
  }

  // The two halves of the row total, in the order in which they reach the running total.
  std::pair<float, float> Halves() const {
    const F32x4 all = (v_[0] + v_[1]) + (v_[2] + v_[3]);
    return {all[0] + all[2], all[1] + all[3]};
  }

 private:
  void Tail(const uint8_t* row, int width, ptrdiff_t i) {
    if (width - i >= 2) Add(3, row + 4 * i, 2), i += 2;
    if (width - i >= 1) Add(2, row + 4 * i, 1);
  }

  void Add(int lanes, const uint8_t* at, int count) {
    v_[lanes] = v_[lanes] + (count == 4 ? Load<F32x4>(at) : LoadPart(at, count, 0.0f));
  }

  F32x4 v_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// Every sample in double: four totals a row, two of which carry over from row to row.
double AccurateSum(const float* src, int srcStep, int width, int height) {
  double t0 = 0, t1 = 0;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = RowOf(src, srcStep, y);
    const auto x = [&](ptrdiff_t i) -> double { return Load<float>(row + 4 * i); };
    const int quads = width / 4;
    if (quads >= 1) {
      double u2 = 0, u3 = 0;
      for (int j = 0; j < quads; ++j) {
        t0 += x(4 * j), t1 += x(4 * j + 1), u2 += x(4 * j + 2), u3 += x(4 * j + 3);
      }
      t1 += u3;
      t0 += u2;
    }
    // Width 7 has one quad; samples 4 and 5 go to t0 and t1, and sample 6 to t0.
    if (width / 2 % 2 != 0) t0 += x(4 * quads), t1 += x(4 * quads + 1);
    if (width % 2 != 0) t0 += x(width - 1);
  }
  return t1 + t0;
}

}  // namespace

void ImageMax32fKernel(const float* src, int srcStep, int width, int height, float* pMax) {
  OneChannelWalk<Maximum> walk;
  for (int y = 0; y < height; ++y) walk.Row(RowOf(src, srcStep, y), width);
  *pMax = walk.Fold();
}

// Row totals meet in the x87 unit, at the precision of the caller's control word.
void ImageSum32fKernel(const float* src, int srcStep, int width, int height, double* pSum) {
  long double total = 0;
  for (int y = 0; y < height; ++y) {
    const auto [first, second] = FastRowSum(RowOf(src, srcStep, y), width).Halves();
    // Added one by one, as first + second could round to float before it reached the total.
    total += first;
    total += second;
  }
  *pSum = static_cast<double>(total);
}

Status ImageMax32f(const float* src, int srcStep, ImageSize roiSize, float* pMax) {
  if (src == nullptr || pMax == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  ImageMax32fKernel(src, srcStep, roiSize.width, roiSize.height, pMax);
  return StatusOk;
}

Status ImageSum32f(const float* src, int srcStep, ImageSize roiSize, double* pSum, int32_t hint) {
  if (src == nullptr || pSum == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if (hint == SumHintAccurate) {
    *pSum = AccurateSum(src, srcStep, roiSize.width, roiSize.height);
  } else {
    ImageSum32fKernel(src, srcStep, roiSize.width, roiSize.height, pSum);
  }
  return StatusOk;
}

// A failed sum leaves *pMean unwritten. The pixel count is formed in 64 bits, since 50000 x 50000
// already exceeds an int32_t.
Status ImageMean32f(const float* src, int srcStep, ImageSize roiSize, double* pMean, int32_t hint) {
  if (pMean == nullptr) return StatusNullPointer;
  double sum = 0;
  if (const Status status = ImageSum32f(src, srcStep, roiSize, &sum, hint); status != StatusOk) {
    return status;
  }
  *pMean = sum / static_cast<double>(int64_t{roiSize.width} * roiSize.height);
  return StatusOk;
}

}  // namespace ovk::tone
