#include "perceptual/power.h"

#include <algorithm>
#include <cmath>

#include "frame/float_environment.h"
#include "perceptual/power_tables.h"

namespace ovk {
namespace {

using namespace perceptual;

constexpr double Ln2 = 0.6931471805599453;
constexpr double StepsPerLn2 = 184.6649652337873;  // 128 / ln 2
constexpr double Step = 0.0054152123481245725;     // ln 2 / 128
constexpr double A2 = -0.4999999999992423;         // of ln(1 + r) = r + A2 r^2 + A3 r^3
constexpr double A3 = 0.33333333333238757;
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

// ln(1 + r) - r to the order of r^3, for |r| below 1/512.
double LogPolynomial(double r) { return ((A3 * r) + A2) * r * r + r; }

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

// x to the power p for a positive normal x, unless the result could leave the normal range.
bool FastPower(float x, double p, float* result) {
  const uint32_t bits = std::bit_cast<uint32_t>(x);
  const uint32_t fraction = bits & 0x7FFFFF;
  const int exponent = static_cast<int>(bits >> 23) - 127;
  const int j = LogIndex<23>(fraction);
  const double m = std::bit_cast<float>(fraction | 0x3F800000);
  const double r = (m - (1 + j / 256.0)) * PowLogTable[j].reciprocal;
  const double y = p * (LogPolynomial(r) + (exponent * Ln2 + PowLogTable[j].logarithm));
  if (HighWord(std::fabs(y)) > FastLimit) return false;

  const Steps k = Round(y);
  const auto [hi, lo] = PowExpTableSingle[k.whole & 127];
  const auto r2 = static_cast<float>(y - k.k * Step);
  const float z = (r2 * r2 * 0.5f + (lo + r2)) * hi + hi;
  *result = z * std::bit_cast<float>(static_cast<uint32_t>((k.whole >> 7) + 127) << 23);
  return true;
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

// Elements first to first + count - 1: all by the fast path, or, if any cannot take it, all by
// the special routine.
void PowerGroup(const float* src, float power, float* dst, int first, int count, Status* status) {
  float results[Group];
  bool fast = true;
  for (int i = 0; i < count; ++i) {
    const float x = src[first + i];
    fast = fast && IsPositiveNormal(x) && FastPower(x, power, &results[i]);
  }
  if (fast) {
    std::copy_n(results, count, dst + first);
  } else {
    for (int i = first; i < first + count; ++i) PowConst32fSpecial(src, power, dst, i, status);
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
    for (; i < len; ++i) PowerGroup(src, power, dst, i, 1, &status);
  }
  LeavePowerControls(saved);
  return status;
}

}  // namespace ovk
