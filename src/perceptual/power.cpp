#include "perceptual/power.h"

#include <algorithm>
#include <cmath>

#include "frame/float_environment.h"
#include "perceptual/logarithm.h"
#include "perceptual/power_steps.h"
#include "simd/convert.h"

namespace ovk {
namespace {

using namespace perceptual;

// Four lanes of x to the power p, for positive normal x whose result stays in the normal range.
// Lanes that cannot take this path have their bit set in `others`.
struct FastPowers {
  F32x4 values;
  unsigned others;
};

[[gnu::always_inline]] inline FastPowers FastPower(F32x4 x, double p) {
  const I32x4 bits = As<I32x4>(x);
  const F64x2 limit = std::bit_cast<double>(uint64_t{FastLimit + 1} << 32);
  const Pair<F64x2> y = Map([&](F64x2 l) { return F64x2(p) * l; }, TableLogarithm(x));
  const auto tooLarge = [&](F64x2 v) { return ~(Abs(v) < limit); };  // NaN too
  const F32x4 outside = As<F32x4>(~((bits > 0x007FFFFF) & (bits < 0x7F800000)));
  const unsigned others = TopBits(
      outside | PickTwoEach<0, 2, 0, 2>(As<F32x4>(tooLarge(y[0])), As<F32x4>(tooLarge(y[1]))));

  const Pair<F64x2> shifted = Map([](F64x2 v) { return v * StepsPerLn2 + RoundingConstant; }, y);
  const I32x4 k = As<I32x4>(PickTwoEach<0, 2, 0, 2>(As<F32x4>(shifted[0]), As<F32x4>(shifted[1])));
  const F32x4 r2 = ToSingles(
      Map([](F64x2 v, F64x2 s) { return v - (s - RoundingConstant) * Step; }, y, shifted));
  const I32x4 i = k & 127;
  // Each entry is hi, lo: two of them make a vector, and two such vectors sort into his and los.
  const auto entries = [&](int lane) {
    const auto at = [&](int l) {
      return LoadLow<F32x4, 8>(reinterpret_cast<const uint8_t*>(&PowExpTableSingle[i[l]]));
    };
    return PickTwoEach<0, 1, 0, 1>(at(lane), at(lane + 1));
  };
  const F32x4 first = entries(0), second = entries(2);
  const F32x4 hi = PickTwoEach<0, 2, 0, 2>(first, second),
              lo = PickTwoEach<1, 3, 1, 3>(first, second);
  const F32x4 z = (r2 * r2 * 0.5f + (lo + r2)) * hi + hi;
  return {z * As<F32x4>(((k >> 7) + 127) << 23), others};
}

// PowerOfMagnitude for four positive normal x, to the bit.
[[gnu::always_inline]] inline F32x4 PowersOfPositiveNormals(F32x4 x, double p) {
  const LogarithmParts parts = TableLogarithmParts(x);
  const F64x2 limit = std::bit_cast<double>(uint64_t{SpecialLimit + 1} << 32);
  const Pair<F64x2> y = Generate<2>([&](auto h) {
    return F64x2(p) * ((parts.polynomial[h] + parts.exponent[h]) + parts.table[h]);
  });
  const Pair<F64x2> shifted = Map([](F64x2 v) { return v * StepsPerLn2 + RoundingConstant; }, y);
  const I32x4 k = As<I32x4>(PickTwoEach<0, 2, 0, 2>(As<F32x4>(shifted[0]), As<F32x4>(shifted[1])));
  // 2^(k/128) = 2^(k >> 7) 2^((k & 127)/128): the exponent field beside the table's fraction bits.
  const Pair<U32x4> exponents = Zip(As<U32x4>((k >> 7) + 1023), U32x4(0));
  const I32x4 i = k & 127;
  const Pair<F64x2> value = Generate<2>([&](auto h) {
    const U64x2 fraction = U64x2::Of(PowExpTableDouble[i[2 * h]], PowExpTableDouble[i[2 * h + 1]]);
    const F64x2 t = As<F64x2>((As<U64x2>(exponents[h]) << 52) | fraction);
    const F64x2 r = y[h] - (shifted[h] - RoundingConstant) * Step;
    const F64x2 q = ((F64x2(0.16666666666666666) * r + 0.5) * r) * r + r;
    return t + q * t;
  });
  const F64x2 inside = (Abs(y[0]) < limit) & (Abs(y[1]) < limit);  // not NaN either
  if (TopBits(As<U8x16>(inside)) != 0xFFFF) {
    // Beyond the range of a double result: 0 or far above the range of a float.
    return ToSingles(Generate<2>([&](auto h) {
      const F64x2 beyond =
          Select(y[h] < 0.0, F64x2(0.0), std::bit_cast<double>(FarAboveSingleRange));
      return Select(Abs(y[h]) < limit, value[h], beyond);
    }));
  }
  return ToSingles(value);
}

// Of the caller's floating-point controls, what a call changed.
struct SavedControls {
  uint32_t x87;
  uint32_t mxcsr;
  bool x87Changed;
  bool mxcsrChanged;
};

constexpr uint32_t X87Fields = 0x0F3F;  // exception masks, precision and rounding
constexpr uint32_t X87Wanted = 0x023F;  // all masked, 53 bits, to nearest
constexpr uint32_t MxcsrMasks = 0x1F80;
constexpr uint32_t MxcsrFlagsButPrecision = 0x1F;

SavedControls EnterPowerControls() {
  SavedControls saved{.x87 = GetX87ControlWord(), .mxcsr = GetMxcsr()};
  saved.x87Changed = (saved.x87 & X87Fields) != X87Wanted;
  if (saved.x87Changed) RestoreX87ControlWord((saved.x87 & ~X87Fields) | X87Wanted);
  saved.mxcsrChanged = (saved.mxcsr & MxcsrMasks) != MxcsrMasks;
  if (saved.mxcsrChanged) SetMxcsr(MxcsrMasks, MxcsrMasks);
  return saved;
}

void LeavePowerControls(const SavedControls& saved) {
  GetAndClearX87StatusWord();
  if (saved.x87Changed) RestoreX87ControlWord(saved.x87);
  if (saved.mxcsrChanged) {
    SetMxcsr(saved.mxcsr, ~0u);
  } else if ((GetMxcsr() & MxcsrFlagsButPrecision) != 0) {
    SetMxcsr(0, MxcsrFlagsButPrecision);
  }
}

constexpr int Group = 8;

// Lanes whose x is a positive normal number.
unsigned PositiveNormals(F32x4 x) {
  return TopBits(As<F32x4>((As<I32x4>(x) > 0x007FFFFF) & (As<I32x4>(x) < 0x7F800000)));
}

// Elements first to first + count - 1, count at most 8. In a whole group, any element that cannot
// take the fast path sends all eight to the special routine, which takes positive normal x four at
// a time; in a shorter group only that element goes.
// What the groups need to know of the power.
struct Power {
  float value;
  bool ordinary;          // finite and not zero
  bool positiveFraction;  // and above zero, and no integer
};

Power Classify(float power) {
  const bool ordinary = std::isfinite(power) && power != 0;
  return {power, ordinary, ordinary && power > 0 && ParityOf(power) == Parity::None};
}

F32x4 LoadFloats(const float* at) { return Load<F32x4>(reinterpret_cast<const uint8_t*>(at)); }
void StoreFloats(float* at, F32x4 v) { Store(reinterpret_cast<uint8_t*>(at), v); }

void PowerGroup(const float* src, const Power& power, float* dst, int first, int count,
                Status* status) {
  Pair<F32x4> values;
  if (count == Group) {
    values = {LoadFloats(src + first), LoadFloats(src + first + 4)};
  } else {
    alignas(16) float x[Group] = {1, 1, 1, 1, 1, 1, 1, 1};
    std::copy_n(src + first, count, x);
    values = {LoadFloats(x), LoadFloats(x + 4)};
  }
  const unsigned normals = PositiveNormals(values[0]) | PositiveNormals(values[1]) << 4;
  Pair<F32x4> results;
  unsigned ours = 0;
  if (count < Group || normals == 0xFF) {
    const FastPowers low = FastPower(values[0], power.value);
    const FastPowers high = FastPower(values[1], power.value);
    ours = ~(low.others | high.others << 4) & 0xFF;
    results = {low.values, high.values};
  }
  if (count == Group && ours != 0xFF) {
    ours = power.ordinary ? normals : 0;
    results = Map([&](F32x4 v) { return PowersOfPositiveNormals(v, power.value); }, values);
    if (power.positiveFraction) {
      // Zeros give +0, negative numbers the NaN of the domain case, as the special values have it.
      Unroll<2>([&](auto h) {
        const I32x4 bits = As<I32x4>(values[h]), magnitude = bits & 0x7FFFFFFF;
        const I32x4 zero = magnitude == 0;
        const I32x4 negative = (bits < 0) & ~zero & (magnitude < 0x7F800000);
        results[h] = As<F32x4>(Select(negative, I32x4(static_cast<int32_t>(DomainNan)),
                                      Unless(zero, As<I32x4>(results[h]))));
        ours |= TopBits(As<F32x4>(zero | negative)) << 4 * h;
        if (Any(negative)) *status = StatusPowDomain;
      });
    }
  }
  if (count == Group && ours == 0xFF) {
    StoreFloats(dst + first, results[0]);
    StoreFloats(dst + first + 4, results[1]);
    return;
  }
  alignas(16) float lanes[Group];
  StoreFloats(lanes, results[0]);
  StoreFloats(lanes + 4, results[1]);
  for (int i = 0; i < count; ++i) {
    if ((ours >> i & 1) != 0) {
      dst[first + i] = lanes[i];
    } else {
      PowConst32fSpecial(src, power.value, dst, first + i, status);
    }
  }
}

}  // namespace

Status PowConst32f(const float* src, float power, float* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  Status status = StatusOk;
  const SavedControls saved = EnterPowerControls();
  if (power == 2.0f) {
    for (int i = 0; i < len; ++i) dst[i] = src[i] * src[i];
  } else {
    const Power kind = Classify(power);
    int i = 0;
    for (; i + Group <= len; i += Group) PowerGroup(src, kind, dst, i, Group, &status);
    if (i < len) PowerGroup(src, kind, dst, i, len - i, &status);
  }
  LeavePowerControls(saved);
  return status;
}

}  // namespace ovk
