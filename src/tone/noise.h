// The seeded generator of uniform noise from which the dithered bit reductions build their tables:
// a linear congruential word added to a subtract-with-borrow word, mapped onto [low, high].
#pragma once

#include <cstdint>

#include "ovkcc/types.h"

namespace ovk {

// A state of the other kind; internal, never returned by an export.
constexpr Status StatusBadContext = -17;

enum NoiseGenKind : int32_t { NoiseGenKind16s = 36, NoiseGenKind32f = 37 };

// Its caller owns it and treats it as opaque; the fields lie in this order, 56 bytes in all.
struct NoiseGenState {
  int32_t kind;
  uint32_t seed;
  union {
    int16_t integer[2];
    float real[2];
  } range;  // low, high; kept, not read by the fills
  double mean;
  double scale;
  uint32_t lcg;
  uint32_t swb[3];  // newest first
  int32_t borrow;   // 0 or -1
};
static_assert(sizeof(NoiseGenState) == 56);

Status NoiseGenStateSize(int32_t* size);
Status NoiseGenInit16s(NoiseGenState* state, int16_t low, int16_t high, uint32_t seed);
Status NoiseGenInit32f(NoiseGenState* state, float low, float high, uint32_t seed);

// Each writes `count` values and leaves the state where a further fill continues the sequence.
Status NoiseGenFill16s(int16_t* dst, int32_t count, NoiseGenState* state);
Status NoiseGenFill32f(float* dst, int32_t count, NoiseGenState* state);

}  // namespace ovk
