#include "perceptual/power.h"

#include <algorithm>
#include <cmath>

#include "frame/float_environment.h"
#include "perceptual/logarithm.h"
#include "simd/convert.h"

namespace ovk {
namespace {

using namespace perceptual;

constexpr double StepsPerLn2 = 184.6649652337873;        // 128 / ln 2
constexpr double Step = 0.0054152123481245725;           // ln 2 / 128
constexpr double RoundingConstant = 6755399441055744.0;  // 1.5 * 2^52: a sum rounds to an integer
constexpr double DenormalScale = 9744803446.248903;      // e^23
constexpr int DenormalLogarithm = 23;

// Of |y|, where y is the logarithm of the result: beyond these, a single-precision result could
// leave the normal range, and a double one its range.
constexpr uint32_t FastLimit = 0x4055D55C;     // |y| < 87.33380126953125
constexpr uint32_t SpecialLimit = 0x4086232B;  // |y| < 708.396484375
constexpr uint64_t FarAboveSingleRange = 0x7F8000007F800000;
constexpr uint32_t DomainNan = 0xFFC00000;

uint32_t HighWord(double v) { return static_cast<uint32_t>(std::bit_cast<uint64_t>(v) >> 32); }

// The fraction rounded to 1/256, halves upwards, from its `bits` bits.
template <int Bits>
int LogIndex(uint64_t fraction) {
  return static_cast<int>((fraction >> (Bits - 8)) + ((fraction >> (Bits - 9)) & 1));
}

// k = y 128/ln 2 rounded to an integer, as a double and as an integer.
struct Steps {
  double k;
  int32_t whole;
};

Steps Round(double y) {
  const double shifted = y * StepsPerLn2 + RoundingConstant;
  return {shifted - RoundingConstant, static_cast<int32_t>(std::bit_cast<uint64_t>(shifted))};
}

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

bool IsPositiveNormal(float x) { return std::bit_cast<uint32_t>(x) - 0x00800000u < 0x7F000000u; }

// What a float power is, as an integer: |p| of 2^24 or more is even.
enum class Parity { None, Even, Odd };

Parity ParityOf(float p) {
  if (!std::isfinite(p) || std::floor(p) != p) return Parity::None;
  if (std::fabs(p) >= 0x1p24f) return Parity::Even;
  return static_cast<int32_t>(p) % 2 != 0 ? Parity::Odd : Parity::Even;
}

// e^y in double precision, for a y of the special routine's range, or what lies beyond it.
double Exponential(double y) {
  if (HighWord(std::fabs(y)) > SpecialLimit) {
    return y < 0 ? 0.0 : std::bit_cast<double>(FarAboveSingleRange);
  }
  const Steps k = Round(y);
  const double r = y - k.k * Step;
  const double q = ((0.16666666666666666 * r + 0.5) * r) * r + r;
  const uint64_t exponent = static_cast<uint64_t>((k.whole >> 7) + 1023) << 52;
  const double t = std::bit_cast<double>(exponent | PowExpTableDouble[k.whole & 127]);
  return t + q * t;
}

// |x|^p for a finite x other than 0, in double precision.
double PowerOfMagnitude(float x, double p) {
  double magnitude = std::fabs(static_cast<double>(x));
  int scale = 0;
  if (std::fabs(x) < 0x1p-126f) magnitude *= DenormalScale, scale = DenormalLogarithm;
  const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const int exponent = static_cast<int>(bits >> 52) - 1023;
  const int j = LogIndex<52>(fraction);
  const double m = std::bit_cast<double>(fraction | 0x3FF0000000000000);
  const double r = (m - (1 + j / 256.0)) * PowLogTable[j].reciprocal;
  const double logarithm = LogPolynomial(r) - scale + exponent * Ln2 + PowLogTable[j].logarithm;
  return Exponential(p * logarithm);
}

// PowerOfMagnitude for four positive normal x, to the bit.
F32x4 PowersOfPositiveNormals(F32x4 x, double p) {
  const LogarithmParts parts = TableLogarithmParts(x);
  const F64x2 limit = std::bit_cast<double>(uint64_t{SpecialLimit + 1} << 32);
  const Pair<F64x2> y = Generate<2>([&](auto h) {
    return F64x2(p) * ((parts.polynomial[h] + parts.exponent[h]) + parts.table[h]);
  });
  const Pair<F64x2> shifted = Map([](F64x2 v) { return v * StepsPerLn2 + RoundingConstant; }, y);
  const I32x4 k = As<I32x4>(PickTwoEach<0, 2, 0, 2>(As<F32x4>(shifted[0]), As<F32x4>(shifted[1])));
  const auto scale = [&](int lane) {
    const uint64_t exponent = static_cast<uint64_t>((k[lane] >> 7) + 1023) << 52;
    return exponent | PowExpTableDouble[k[lane] & 127];
  };
  const Pair<F64x2> value = Generate<2>([&](auto h) {
    const F64x2 r = y[h] - (shifted[h] - RoundingConstant) * Step;
    const F64x2 q = ((F64x2(0.16666666666666666) * r + 0.5) * r) * r + r;
    const F64x2 t = As<F64x2>(U64x2::Of(scale(2 * h), scale(2 * h + 1)));
    const F64x2 beyond = Select(y[h] < 0.0, F64x2(0.0), std::bit_cast<double>(FarAboveSingleRange));
    return Select(Abs(y[h]) < limit, t + q * t, beyond);
  });
  return ToSingles(value);
}

// The cases that the logarithm cannot take, in the order in which they are told apart.
float SpecialValue(float x, float p, Status* status) {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  const Parity parity = ParityOf(p);
  const auto domain = [&](float result) {
    *status = StatusPowDomain;
    return result;
  };
  if (p == 0) return 1.0f;
  if (x == 1) return 1.0f;
  if (x == -1 && std::isinf(p)) return 1.0f;
  if (std::isnan(x)) return x;
  if (std::isnan(p)) return p;
  if (x == 0 && p == -Infinity) return domain(Infinity);
  if (std::isinf(p)) return (std::fabs(x) > 1) == (p > 0) ? Infinity : 0.0f;
  if (x == Infinity) return p > 0 ? Infinity : 0.0f;
  if (x == 0 && !std::signbit(x)) return p > 0 ? 0.0f : domain(Infinity);
  if (x == -Infinity) {
    const float magnitude = p > 0 ? Infinity : 0.0f;
    return parity == Parity::Odd ? -magnitude : magnitude;
  }
  if (x != 0) return domain(std::bit_cast<float>(DomainNan));  // negative, p no integer
  const float magnitude = p > 0 ? 0.0f : domain(Infinity);     // -0
  return parity == Parity::Odd ? -magnitude : magnitude;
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
void PowerGroup(const float* src, float power, float* dst, int first, int count, Status* status) {
  alignas(16) float x[Group] = {1, 1, 1, 1, 1, 1, 1, 1};
  std::copy_n(src + first, count, x);
  const Pair<F32x4> values{Load<F32x4>(reinterpret_cast<uint8_t*>(x)),
                           Load<F32x4>(reinterpret_cast<uint8_t*>(x + 4))};
  const unsigned normals = PositiveNormals(values[0]) | PositiveNormals(values[1]) << 4;
  alignas(16) float results[Group];
  const auto storeResults = [&](F32x4 first4, F32x4 last4) {
    Store(reinterpret_cast<uint8_t*>(results), first4);
    Store(reinterpret_cast<uint8_t*>(results + 4), last4);
  };
  unsigned ours = 0;
  if (count < Group || normals == 0xFF) {
    const FastPowers low = FastPower(values[0], power), high = FastPower(values[1], power);
    ours = ~(low.others | high.others << 4);
    storeResults(low.values, high.values);
  }
  if (count == Group && ours != ~0u) {
    const bool ordinary = std::isfinite(power) && power != 0;
    ours = ordinary ? normals : 0;
    storeResults(PowersOfPositiveNormals(values[0], power),
                 PowersOfPositiveNormals(values[1], power));
    if (ordinary && power > 0 && ParityOf(power) == Parity::None) {
      // Zeros give +0, negative numbers the NaN of the domain case, as the special values have it.
      Unroll<2>([&](auto h) {
        const I32x4 bits = As<I32x4>(values[h]), magnitude = bits & 0x7FFFFFFF;
        const I32x4 zero = magnitude == 0;
        const I32x4 negative = (bits < 0) & ~zero & (magnitude < 0x7F800000);
        const I32x4 result =
            Select(negative, I32x4(static_cast<int32_t>(DomainNan)),
                   Unless(zero, Load<I32x4>(reinterpret_cast<uint8_t*>(results + 4 * h))));
        Store(reinterpret_cast<uint8_t*>(results + 4 * h), result);
        ours |= TopBits(As<F32x4>(zero | negative)) << 4 * h;
        if (Any(negative)) *status = StatusPowDomain;
      });
    }
  }
  for (int i = 0; i < count; ++i) {
    if ((ours >> i & 1) != 0) {
      dst[first + i] = results[i];
    } else {
      PowConst32fSpecial(src, power, dst, first + i, status);
    }
  }
}

}  // namespace

void PowConst32fSpecial(const float* src, float power, float* dst, int index, Status* status) {
  const float x = src[index];
  const double p = power;
  const bool ordinary = std::isfinite(power) && power != 0;
  if (ordinary && IsPositiveNormal(x)) {
    dst[index] = static_cast<float>(PowerOfMagnitude(x, p));
  } else if (ordinary && std::isfinite(x) && x < 0 && ParityOf(power) != Parity::None) {
    const double sign = ParityOf(power) == Parity::Odd ? -1.0 : 1.0;
    dst[index] = static_cast<float>(PowerOfMagnitude(x, p) * sign);
  } else if (ordinary && std::isfinite(x) && x != 0 && !(x < 0)) {
    dst[index] = static_cast<float>(PowerOfMagnitude(x, p));  // a positive denormal
  } else {
    dst[index] = SpecialValue(x, power, status);
  }
}

Status PowConst32f(const float* src, float power, float* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  Status status = StatusOk;
  const SavedControls saved = EnterPowerControls();
  if (power == 2.0f) {
    for (int i = 0; i < len; ++i) dst[i] = src[i] * src[i];
  } else {
    int i = 0;
    for (; i + Group <= len; i += Group) PowerGroup(src, power, dst, i, Group, &status);
    if (i < len) PowerGroup(src, power, dst, i, len - i, &status);
  }
  LeavePowerControls(saved);
  return status;
}

}  // namespace ovk
