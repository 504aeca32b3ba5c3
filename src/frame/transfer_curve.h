// The BT.709 transfer curve and the rule of its tables.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "frame/constant_math.h"

namespace ovk {

// On values in 0..1. The linear and the power segment do not quite meet, in either direction.
struct Bt709TransferCurve {
  static constexpr double Slope = 4.5;
  static constexpr double Gain = 1.099;
  static constexpr double Offset = 0.099;
  static constexpr double Exponent = 0.45;
  static constexpr double ForwardKnee = 0.018;
  static constexpr double InverseKnee = 0.0812;

  static constexpr double Forward(double v) {
    return v < ForwardKnee ? Slope * v : Gain * constant::Pow(v, Exponent) - Offset;
  }
  static constexpr double Inverse(double v) {
    return v < InverseKnee ? v / Slope : constant::Pow((v + Offset) / Gain, 1 / Exponent);
  }
};

// The curve on the whole range of T. The step through single precision is part of the rule: it
// decides some entries of the 16-bit tables.
template <class T>
constexpr T GammaTableEntry(double (*curve)(double), int index) {
  constexpr double Full = std::numeric_limits<T>::max();
  return static_cast<T>(constant::RoundToEven(static_cast<float>(Full * curve(index / Full))));
}

template <class T>
using GammaTable = std::array<T, std::numeric_limits<T>::max() + 1>;

template <class T>
constexpr GammaTable<T> MakeGammaTable(double (*curve)(double)) {
  GammaTable<T> table{};
  for (int i = 0; T & entry : table) entry = GammaTableEntry<T>(curve, i++);
  return table;
}

extern const GammaTable<uint8_t> GammaFwdTable8;

}  // namespace ovk
