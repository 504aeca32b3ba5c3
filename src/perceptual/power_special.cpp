// The special routine of the vector power function: one element, wholly in double precision,
// with the special values of the C99 power function.

#include <cmath>
#include <limits>

#include "perceptual/logarithm.h"
#include "perceptual/power.h"
#include "perceptual/power_steps.h"

namespace ovk {
namespace {

using namespace perceptual;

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

}  // namespace ovk
