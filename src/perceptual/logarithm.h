// The natural logarithm of positive normal floats, to about a unit in the last place of a double,
// from the tables of the vector power function.
#pragma once

#include "perceptual/power_tables.h"
#include "simd/convert.h"
#include "simd/shuffle.h"

namespace ovk::perceptual {

constexpr double Ln2 = 0.6931471805599453;
constexpr double A2 = -0.4999999999992423;  // of ln(1 + r) = r + A2 r^2 + A3 r^3
constexpr double A3 = 0.33333333333238757;

// ln(1 + r) - r to the order of r^3, for |r| below 1/512.
template <class F>
F LogPolynomial(F r) {
  return ((F{A3} * r + A2) * r) * r + r;
}

// x = 2^e m, m = (1 + j/256)(1 + r), with j the fraction rounded to 1/256, halves upwards:
// ln x = (ln(1 + r) - r + r) + e ln 2 + ln(1 + j/256). The parts, lanes 0 and 1, then 2 and 3.
struct LogarithmParts {
  Pair<F64x2> polynomial;  // ln(1 + r)
  Pair<F64x2> exponent;    // e ln 2
  Pair<F64x2> table;       // ln(1 + j/256)
};

[[gnu::always_inline]] inline LogarithmParts TableLogarithmParts(F32x4 x) {
  const I32x4 bits = As<I32x4>(x);
  const I32x4 fraction = bits & 0x7FFFFF;
  const I32x4 j = (fraction >> 15) + ((fraction >> 14) & 1);
  // m - (1 + j/256) is exact in single precision: both lie in [1, 2] and share their exponent.
  const F32x4 m = As<F32x4>(fraction | 0x3F800000);
  const F32x4 point = As<F32x4>((j << 15) + 0x3F800000);  // 1 + j/256, 2 for j = 256
  const Pair<F64x2> offset = ToDoubles(m - point);
  const Pair<F64x2> e = ToDoubles((bits >> 23) - 127);
  const auto entry = [&](int lane) {
    return Load<F64x2>(reinterpret_cast<const uint8_t*>(&PowLogTable[j[lane]]));
  };
  LogarithmParts parts;
  Unroll<2>([&](auto h) {
    const Pair<F64x2> entries = Zip(entry(2 * h), entry(2 * h + 1));  // logarithms, reciprocals
    const F64x2 r = offset[h] * entries[1];
    parts.polynomial[h] = LogPolynomial(r);
    parts.exponent[h] = e[h] * Ln2;
    parts.table[h] = entries[0];
  });
  return parts;
}

// Summed as polynomial + (exponent + table).
[[gnu::always_inline]] inline Pair<F64x2> TableLogarithm(F32x4 x) {
  const LogarithmParts parts = TableLogarithmParts(x);
  return Generate<2>(
      [&](auto h) { return parts.polynomial[h] + (parts.exponent[h] + parts.table[h]); });
}

}  // namespace ovk::perceptual
