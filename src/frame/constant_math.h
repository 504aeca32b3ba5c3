// Elementary functions for tables that the compiler computes. They work in extended precision, so
// their results are good to the last bit or so of a double.
#pragma once

#include <cstdint>
#include <numbers>

namespace ovk::constant {

// For x > 0.
constexpr long double Log(long double x) {
  int exponent = 0;
  for (; x > 1.5L; x /= 2) ++exponent;
  for (; x < 0.75L; x *= 2) --exponent;
  const long double z = (x - 1) / (x + 1);  // log x = 2 (z + z^3 / 3 + z^5 / 5 + ...)
  long double series = 0;
  for (int k = 27; k > 0; k -= 2) series = series * z * z + 1.0L / k;
  return 2 * z * series + exponent * std::numbers::ln2_v<long double>;
}

constexpr long double Exp(long double x) {
  constexpr long double Ln2 = std::numbers::ln2_v<long double>;
  long double scale = 1;
  for (; x > Ln2 / 2; x -= Ln2) scale *= 2;
  for (; x < -Ln2 / 2; x += Ln2) scale /= 2;
  long double series = 1;
  for (int k = 16; k > 0; --k) series = series * x / k + 1;
  return series * scale;
}

// For base > 0.
constexpr double Pow(double base, double exponent) {
  return static_cast<double>(Exp(Log(base) * exponent));
}

// To the nearest integer, ties to even, for x >= 0.
constexpr int64_t RoundToEven(double x) {
  const auto whole = static_cast<int64_t>(x);
  const double fraction = x - static_cast<double>(whole);
  return fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0) ? whole + 1 : whole;
}

}  // namespace ovk::constant
