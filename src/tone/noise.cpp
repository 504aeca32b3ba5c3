/*
 * Fills arrays with repeatable pseudo-random numbers between two bounds, as 16-bit integers or
 * floats. A state is initialised for one kind and then filled from as often as needed; a fill of
 * the other kind is refused. Each sample adds a linear congruential word to a subtract-with-borrow
 * word, then maps the sum through the state's scale and mean.
 */
#include "tone/noise.h"

#include "simd/convert.h"

namespace ovk {
namespace {

constexpr uint32_t Multiplier = 69069;
constexpr uint32_t Increment = 1013904243;
constexpr uint32_t FirstLcgWord = 1131199209;
constexpr uint32_t BorrowCorrection = 18;  // the modulus of the subtractive words is 2^32 - 18
constexpr double TwoToMinus32 = 0x1p-32;

// Maps the range of Next onto the bounds: for 0 and 100 the mean is 50, -2^31 gives 0 and 2^31 - 1
// gives just under 100.
void Seed(NoiseGenState* state, NoiseGenKind kind, uint32_t seed, double sum, double span) {
  state->kind = kind;
  state->seed = seed;
  state->mean = sum * 0.5;
  state->scale = span * TwoToMinus32;
  // This word starts alike for every seed; seeds differ only through the subtractive words.
  state->lcg = FirstLcgWord;
  state->swb[0] = seed;
  state->swb[1] = seed * Multiplier + Increment;
  state->swb[2] = state->swb[1] * Multiplier + Increment;
  state->borrow = -1;
}

// The state lives in locals for the loop, and goes back once at the end.
class Sequence {
 public:
  explicit Sequence(const NoiseGenState& state)
      : lcg_(state.lcg), swb_{state.swb[0], state.swb[1], state.swb[2]}, borrow_(state.borrow) {}

  // The next value in -2^31 ... 2^31 - 1.
  int32_t Next() {
    lcg_ = lcg_ * Multiplier + Increment;
    uint32_t x = swb_[1] - swb_[2] + static_cast<uint32_t>(borrow_);
    // The sign bit is read before the correction. Words 5 and 7 without a borrow differ by -2, so
    // the borrow becomes -1 and the new word -20.
    borrow_ = static_cast<int32_t>(x) < 0 ? -1 : 0;
    if (borrow_ != 0) x -= BorrowCorrection;
    // The oldest word goes first, or a word would be overwritten before it had moved on.
    swb_[2] = swb_[1];
    swb_[1] = swb_[0];
    swb_[0] = x;
    return static_cast<int32_t>(x + lcg_);
  }

  void SaveTo(NoiseGenState& state) const {
    state.lcg = lcg_;
    for (int i = 0; i < 3; ++i) state.swb[i] = swb_[i];
    state.borrow = borrow_;
  }

 private:
  uint32_t lcg_;
  uint32_t swb_[3];
  int32_t borrow_;
};

template <class T, NoiseGenKind Kind>
Status Fill(T* dst, int32_t count, NoiseGenState* state) {
  if (dst == nullptr || state == nullptr) return StatusNullPointer;
  if (count < 1) return StatusBadSize;
  // The checks precede any use of the sequence, so a refused call consumes no values.
  if (state->kind != Kind) return StatusBadContext;
  Sequence sequence(*state);
  const double scale = state->scale, mean = state->mean;
  for (int32_t i = 0; i < count; ++i) {
    const double y = sequence.Next() * scale + mean;
    if constexpr (Kind == NoiseGenKind16s) {
      dst[i] = static_cast<int16_t>(Round(y));  // in the caller's rounding mode
    } else {
      dst[i] = static_cast<float>(y);
    }
  }
  // Lets the next fill continue the sequence: filling 3 and then 5 samples gives the same values
  // as filling 8.
  sequence.SaveTo(*state);
  return StatusOk;
}

}  // namespace

Status NoiseGenStateSize(int32_t* size) {
  if (size == nullptr) return StatusNullPointer;
  *size = sizeof(NoiseGenState);
  return StatusOk;
}

Status NoiseGenInit16s(NoiseGenState* state, int16_t low, int16_t high, uint32_t seed) {
  if (state == nullptr) return StatusNullPointer;
  state->range.integer[0] = low;
  state->range.integer[1] = high;
  // The sum and span need 32 bits: -32768 to 32767 spans 65535. Fill works from the mean and scale
  // derived here, not from the stored range.
  Seed(state, NoiseGenKind16s, seed, int32_t{low} + high, int32_t{high} - low);
  return StatusOk;
}

Status NoiseGenInit32f(NoiseGenState* state, float low, float high, uint32_t seed) {
  if (state == nullptr) return StatusNullPointer;
  state->range.real[0] = low;
  state->range.real[1] = high;
  Seed(state, NoiseGenKind32f, seed, low + high, high - low);  // the sum and span in single
  return StatusOk;
}

Status NoiseGenFill16s(int16_t* dst, int32_t count, NoiseGenState* state) {
  return Fill<int16_t, NoiseGenKind16s>(dst, count, state);
}

Status NoiseGenFill32f(float* dst, int32_t count, NoiseGenState* state) {
  return Fill<float, NoiseGenKind32f>(dst, count, state);
}

}  // namespace ovk
