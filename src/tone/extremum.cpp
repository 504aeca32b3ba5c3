/*
 * Finds the smallest and largest floats of an image, channel by channel, and the position of a
 * single channel's extremum or of a given value. The exported kernels are thin and hand over to
 * templates, which walk the rows in order and fold the running vectors into the results. The
 * layouts give the differing walks one Row and Fold interface, so that the image loops are written
 * once. The row extrema are the image kernels at height 1, while the value search has its own loop
 * over pixels.
 */
#include "tone/extremum.h"

#include "simd/convert.h"
#include "tone/walks.h"

namespace ovk::tone {
namespace {

// The layouts, each with its walk and the number of channels that it reports.
template <class Op>
struct OneChannel {
  OneChannelWalk<Op> walk;
  void Row(const uint8_t* row, int width) { walk.Row(row, width); }
  // This walk returns its fold by value; storing it here matches the pointer interface that
  // Measure and MeasureBoth call.
  void Fold(float* result) const { *result = walk.Fold(); }
};
template <class Op>
struct ThreeChannels {
  ThreeChannelWalk<Op> walk;
  void Row(const uint8_t* row, int width) { walk.Row(row, width); }
  void Fold(float* result) const { walk.Fold(result); }
};
// `Channels` reaches only the fold: rows are walked the same way for 3 and 4, and the results need
// room for just that many floats.
template <class Op, int Channels>
struct FourFloats {
  FourFloatWalk<Op> walk;
  void Row(const uint8_t* row, int width) { walk.Row(row, width); }
  void Fold(float* result) const { walk.Fold(result, Channels); }
};

template <class Walk>
void Measure(const float* src, int srcStep, int width, int height, float* result) {
  // One walk takes all rows before the single fold, so `result` is written only after the last row
  // has been read.
  Walk walk;
  for (int y = 0; y < height; ++y) walk.Row(RowOf(src, srcStep, y), width);
  walk.Fold(result);
}

// Both sets of running vectors are fed from the same rows.
template <template <class> class Layout>
void MeasureBoth(const float* src, int srcStep, int width, int height, float* pMin, float* pMax) {
  // The two walks share no state, and both folds wait until the loop is done, so neither result is
  // written while rows are still being read.
  Layout<Minimum> minimum;
  Layout<Maximum> maximum;
  for (int y = 0; y < height; ++y) {
    minimum.Row(RowOf(src, srcStep, y), width);
    maximum.Row(RowOf(src, srcStep, y), width);
  }
  minimum.Fold(pMin);
  maximum.Fold(pMax);
}

// MeasureBoth takes a template with one type parameter, but FourFloats also has a channel count;
// these aliases fix it at 4 or 3.
template <class Op>
using FourChannels = FourFloats<Op, 4>;
template <class Op>
using ThreeOfFour = FourFloats<Op, 3>;

// The one-channel walk, folded after every row. The row of the best fold is then searched for the
// last row's fold.
template <class Op>
void MeasureWithIndex(const float* src, int srcStep, int width, int height, float* pBest,
                      int* pIndexX, int* pIndexY) {
  OneChannelWalk<Op> walk;
  // If no row beats the start value, `bestRow` stays 0 and the start value itself is returned.
  float best = Op::Start, last = Op::Start;
  int bestRow = 0;
  for (int y = 0; y < height; ++y) {
    walk.Row(RowOf(src, srcStep, y), width);
    // The walk is not reset between rows, so this is the extremum of rows 0 to y. Rows {5, 3}, {3,
    // 1}, {1, 4} give minima of 3, 1, 1.
    last = walk.Fold();
    // The minimum takes an ordered "less"; the maximum anything that is not "at most", NaN too.
    const bool better = std::is_same_v<Op, Minimum> ? last < best : !(last <= best);
    // A tie keeps the earlier row: above, row 2 only equals the 1 that row 1 brought, so the row
    // stays 1. Once the maximum's best is NaN, no `<=` holds against it and every later row
    // replaces it.
    if (better) best = last, bestRow = y;
  }
  const float* row = reinterpret_cast<const float*>(RowOf(src, srcStep, bestRow));
  int column = 0;
  // Testing the column first keeps the load inside the row; at width 0 nothing is loaded and the
  // column is 0. In the example the search of row 1 stops at column 1.
  while (column < width && !(Load<float>(reinterpret_cast<const uint8_t*>(row + column)) == last)) {
    ++column;
  }
  *pBest = best;
  *pIndexX = column;
  *pIndexY = bestRow;
}

template <int Floats>
void FindValue(const float* src, int count, float value, int* pIndex) {
  const F32x4 wanted(value);
  const auto* bytes = reinterpret_cast<const uint8_t*>(src);
  // The index is widened before it is multiplied, so the byte offset does not overflow int. With 3
  // floats to a pixel, pixel 5 starts at byte 60.
  const auto at = [&](int i) { return Load<float>(bytes + ptrdiff_t{i} * Floats * 4); };
  int i = 0;
  // Written as a subtraction because `i + 4` could overflow for a count near the top of int.
  for (; count - i >= 4; i += 4) {
    const F32x4 four = FourLanes(at(i), at(i + 1), at(i + 2), at(i + 3));
    // Bit k stands for pixel i + k, so the lowest set bit is the first match: at i = 4, a mask of
    // binary 1100 gives 2 and so index 6. The shift loop ends only because the mask is nonzero.
    if (const unsigned matches = TopBits(four == wanted); matches != 0) {
      int lowest = 0;
      while ((matches >> lowest & 1) == 0) ++lowest;
      *pIndex = i + lowest;
      return;
    }
  }
  // Takes the last pixels, at most three; without a match `i` ends at `count`, the answer for not
  // found.
  for (; i < count && !(at(i) == value); ++i) {
  }
  *pIndex = i;
}

}  // namespace

void ImageMin32fKernel(const float* src, int srcStep, int width, int height, float* pMin) {
  Measure<OneChannel<Minimum>>(src, srcStep, width, height, pMin);
}
void ImageMin32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMin) {
  Measure<ThreeChannels<Minimum>>(src, srcStep, width, height, pMin);
}
void ImageMin32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMin) {
  Measure<FourChannels<Minimum>>(src, srcStep, width, height, pMin);
}
// `pMin` receives three values although each source pixel has four floats.
void ImageMin32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMin) {
  Measure<ThreeOfFour<Minimum>>(src, srcStep, width, height, pMin);
}
void ImageMax32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMax) {
  Measure<ThreeChannels<Maximum>>(src, srcStep, width, height, pMax);
}
void ImageMax32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMax) {
  Measure<FourChannels<Maximum>>(src, srcStep, width, height, pMax);
}
void ImageMax32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMax) {
  Measure<ThreeOfFour<Maximum>>(src, srcStep, width, height, pMax);
}

void ImageMinMax32fKernel(const float* src, int srcStep, int width, int height, float* pMin,
                          float* pMax) {
  MeasureBoth<OneChannel>(src, srcStep, width, height, pMin, pMax);
}
void ImageMinMax32fC3Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                            float* pMax) {
  MeasureBoth<ThreeChannels>(src, srcStep, width, height, pMin, pMax);
}
void ImageMinMax32fC4Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                            float* pMax) {
  MeasureBoth<FourChannels>(src, srcStep, width, height, pMin, pMax);
}
void ImageMinMax32fAC4Kernel(const float* src, int srcStep, int width, int height, float* pMin,
                             float* pMax) {
  MeasureBoth<ThreeOfFour>(src, srcStep, width, height, pMin, pMax);
}

void ImageMinIndex32fKernel(const float* src, int srcStep, int width, int height, float* pMin,
                            int* pIndexX, int* pIndexY) {
  MeasureWithIndex<Minimum>(src, srcStep, width, height, pMin, pIndexX, pIndexY);
}
void ImageMaxIndex32fKernel(const float* src, int srcStep, int width, int height, float* pMax,
                            int* pIndexX, int* pIndexY) {
  MeasureWithIndex<Maximum>(src, srcStep, width, height, pMax, pIndexX, pIndexY);
}

// Only row 0 exists at height 1, so the step of 0 never has to lead to another row.
void RowMin32fC3(const float* src, int count, float* pMin) {
  ImageMin32fC3Kernel(src, 0, count, 1, pMin);
}
void RowMax32fC3(const float* src, int count, float* pMax) {
  ImageMax32fC3Kernel(src, 0, count, 1, pMax);
}
void RowMin32fC4(const float* src, int count, float* pMin) {
  ImageMin32fC4Kernel(src, 0, count, 1, pMin);
}
void RowMax32fC4(const float* src, int count, float* pMax) {
  ImageMax32fC4Kernel(src, 0, count, 1, pMax);
}
void RowMin32fAC4(const float* src, int count, float* pMin) {
  ImageMin32fAC4Kernel(src, 0, count, 1, pMin);
}
void RowMax32fAC4(const float* src, int count, float* pMax) {
  ImageMax32fAC4Kernel(src, 0, count, 1, pMax);
}

// The template argument is the distance in floats between compared values; the index written
// counts pixels.
void RowFindValue32fC3(const float* src, int count, float value, int* pIndex) {
  FindValue<3>(src, count, value, pIndex);
}
void RowFindValue32fC4(const float* src, int count, float value, int* pIndex) {
  FindValue<4>(src, count, value, pIndex);
}

}  // namespace ovk::tone
