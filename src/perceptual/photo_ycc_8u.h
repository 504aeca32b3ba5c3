// PhotoYCC of 8-bit samples, in fixed point (see photo_ycc_model.h for the model). The body of a
// row keeps luma to 1/64 of a unit in 16-bit lanes, the tail to 1/16 in 32-bit lanes, so the two
// can be a unit apart in any component. All shifts floor.
#pragma once

#include "simd/convert.h"

namespace ovk::perceptual::photo_ycc {

// Q14 gray weights, 2921 / 4096 for 1 / 1.402, and the colour-difference gains in Q12.
struct ForwardBody8u {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<U16x8>& times256) {
      const auto [r, g, b] = times256;
      const I16x8 y = As<I16x8>(MulHigh(r, 4898) + MulHigh(g, 9617) + MulHigh(b, 1867));  // 1/64
      const auto difference = [&](U16x8 channel, int16_t gain, int16_t offset) {
        return (MulHigh(As<I16x8>(channel >> 2) - y, gain) + offset) >> 2;
      };
      return Triple<I16x8>{MulHigh(y, 2921) >> 2, difference(b, 1789, 156 * 4),
                           difference(r, 2178, 137 * 4)};
    };
    return MapPartsAndPack<uint8_t>(half, Map(WidenScaled, pixels));
  }
};

struct ForwardTail8u {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto quarter = [](const Triple<I32x4>& rgb) {
      const auto [r, g, b] = rgb;
      const I32x4 y = r * 4898 + g * 9617 + b * 1867;  // Q14
      const auto difference = [&](I32x4 channel, int32_t gain, int32_t offset) {
        return ((((channel << 14) - y) >> 10) * gain >> 16) + offset;
      };
      return Triple<I32x4>{(y >> 10) * 2921 >> 16, difference(b, 1789, 156),
                           difference(r, 2178, 137)};
    };
    return MapPartsAndPack<uint8_t>(quarter, Map(WidenTwice, pixels));
  }
};

// R, G and B to 1/16 of a unit; green to 1/8.
struct InverseBody8u {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto half = [](const Triple<I16x8>& ycc) {
      const auto [luma, c1, c2] = ycc;
      const I16x8 l = As<I16x8>(MulHigh(As<U16x8>(luma << 8), 5563));
      const I16x8 blue = MulHigh((c1 - 156) << 7, 18168), red = MulHigh((c2 - 137) << 7, 14921);
      const I16x8 green = ((l >> 1) + MulHigh(blue, -6357) + MulHigh(red, -16679)) >> 3;
      return Triple<I16x8>{(l + red) >> 4, green, (l + blue) >> 4};
    };
    return MapPartsAndPack<uint8_t>(half, Map([](U8x16 v) { return Widen(v); }, pixels));
  }
};

// R and B in Q12, green in Q16.
struct InverseTail8u {
  Triple<U8x16> operator()(const Triple<U8x16>& pixels) const {
    const auto quarter = [](const Triple<I32x4>& ycc) {
      const auto [luma, c1, c2] = ycc;
      const I32x4 l = luma * 5564, blue = (c1 - 156) * 9084, red = (c2 - 137) * 7460;
      const I32x4 green = ((l << 4) - (blue >> 8) * 794 - (red >> 8) * 2084) >> 16;
      return Triple<I32x4>{(l + red) >> 12, green, (l + blue) >> 12};
    };
    return MapPartsAndPack<uint8_t>(quarter, Map(WidenTwice, pixels));
  }
};

}  // namespace ovk::perceptual::photo_ycc
