// What the conversions to and from CIE L*u*v* share: the white point, the lightness knee and the
// 8-bit and 16-bit encodings.
#pragma once

#include <array>

#include "frame/constant_math.h"

namespace ovk::perceptual {

// Chromaticity of the D65 white.
constexpr float WhiteU = 0.197839f;
constexpr float WhiteV = 0.468342f;

// L = 116 Y^(1/3) - 16 above this Y, 903.3 Y below it.
constexpr float LuvKnee = 0.008856f;

// The integer encodings, as L, u and v offset and scaled:
//   8u   L * 255 / 100, (u + 134) * 255 / 354, (v + 140) * 255 / 262
//   16u  the same with 65535 in place of 255; 16s that less 32768
constexpr float OffsetU = 134;
constexpr float OffsetV = 140;
constexpr float RangeU = 354;
constexpr float RangeV = 262;

// Seeds of the cube root on 0..1: entry i holds c near the cube root of (i + 1) / 128, a little
// above it, and r near 1 / c^3. Entry 128 serves Y just above 1.
struct CubeRootSeed {
  float c;
  float r;
};

constexpr int CubeRootSeeds = 130;

constexpr std::array<CubeRootSeed, CubeRootSeeds> CubeRootSeedTable = [] {
  std::array<CubeRootSeed, CubeRootSeeds> table{};
  for (int i = 0; i < 128; ++i) {
    const double t = 0.0001 + (i + 1) / (i < 126 ? 127.998046875 : 128.0);
    table[i] = {static_cast<float>(constant::Pow(t, 1 / 3.0)), static_cast<float>(1 / t)};
  }
  table[128] = {1, 1};
  table[129] = {0, 0};
  return table;
}();

}  // namespace ovk::perceptual
