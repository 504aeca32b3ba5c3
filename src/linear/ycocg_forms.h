// The YCoCg transforms, written once over integer lanes, and the forms that fit them between sample
// types. Channels are in R, G, B order; a shift is arithmetic, the floor of a division.
#pragma once

#include "simd/convert.h"

namespace ovk::linear {

// Y = (R + 2G + B)/4, Co = (R - B)/2, Cg = (2G - R - B)/4, each rounded half up.
struct PlainForward {
  template <class L>
  static Triple<L> Apply(const Triple<L>& rgb) {
    const auto [r, g, b] = rgb;
    const L twoG = g + g, rb = r + b;
    return {(twoG + rb + 2) >> 2, (r - b + 1) >> 1, (twoG - rb + 2) >> 2};
  }
};

// Back without the rounding: a plain pair is not lossless.
struct PlainInverse {
  template <class L>
  static Triple<L> Apply(const Triple<L>& ycocg) {
    const auto [y, co, cg] = ycocg;
    return {y + co - cg, y + cg, y - co - cg};
  }
};

// The lifting steps. Each changes one value by a function of the others, so the inverse undoes
// them in the opposite order, exactly, in any lane width that the forward steps used.
struct LiftForward {
  template <class L>
  static Triple<L> Apply(const Triple<L>& rgb) {
    const auto [r, g, b] = rgb;
    const L co = r - b, t = b + (co >> 1), cg = g - t;
    return {t + (cg >> 1), co, cg};
  }
};

struct LiftInverse {
  template <class L>
  static Triple<L> Apply(const Triple<L>& ycocg) {
    const auto [y, co, cg] = ycocg;
    const L t = y - (cg >> 1), g = cg + t, b = t - (co >> 1);
    return {b + co, g, b};
  }
};

namespace detail {

template <class V>
Triple<V> Half(const Triple<Pair<V>>& channels, int half) {
  return {channels[0][half], channels[1][half], channels[2][half]};
}

template <class V>
Triple<Pair<V>> ByChannel(const Pair<Triple<V>>& halves) {
  return Generate<3>([&](auto c) { return Pair<V>{halves[0][c], halves[1][c]}; });
}

// The low 16 bits of each lane.
inline I16x8 Saturate16(const Pair<I32x4>& v) { return PackSaturated<int16_t>(v); }
inline U8x16 Saturate8(const Pair<I16x8>& v) { return PackSaturated<uint8_t>(v); }

inline I16x8 Truncate16(const Pair<I32x4>& v) {
  return PackSaturated<int16_t>(Pair<I32x4>{(v[0] << 16) >> 16, (v[1] << 16) >> 16});
}

}  // namespace detail

// Samples widened to twice their size, the transform in the wide lanes: exact.
template <class Transform>
struct Widening {
  template <class V>
  auto operator()(const Triple<V>& samples) const {
    const auto wide = Map([](V v) { return Widen(v); }, samples);
    return Generate<2>([&](auto half) { return Transform::Apply(detail::Half(wide, half)); });
  }
};

// The same, limited to 16 bits again.
template <class Transform>
struct WideningAndSaturating {
  Triple<I16x8> operator()(const Triple<I16x8>& samples) const {
    return Map(detail::Saturate16, detail::ByChannel(Widening<Transform>{}(samples)));
  }
};

// In the samples' own lanes: 16-bit arithmetic wraps.
template <class Transform>
struct InPlace {
  Triple<I16x8> operator()(const Triple<I16x8>& samples) const { return Transform::Apply(samples); }
};

// 16-bit arithmetic on two vectors of each channel, limited to 0..255.
template <class Transform>
struct ToBytes {
  Triple<U8x16> operator()(const Pair<Triple<I16x8>>& samples) const {
    const Pair<Triple<I16x8>> results{Transform::Apply(samples[0]), Transform::Apply(samples[1])};
    return Map(detail::Saturate8, detail::ByChannel(results));
  }
};

// From 32-bit samples to the low 16 bits of the result, with the arithmetic either in 32 bits or,
// where only sums follow, in 16, which gives the same low bits.
template <class Transform, bool Wide>
struct ToWords {
  Triple<I16x8> operator()(const Pair<Triple<I32x4>>& samples) const {
    if constexpr (Wide) {
      const Pair<Triple<I32x4>> results{Transform::Apply(samples[0]), Transform::Apply(samples[1])};
      return Map(detail::Truncate16, detail::ByChannel(results));
    } else {
      return Transform::Apply(Map(detail::Truncate16, detail::ByChannel(samples)));
    }
  }
};

// 16 pixels as two groups of 8 for a form that takes 8 16-bit samples per channel, to and from four
// vectors of 32-bit samples per plane.
template <class Form>
struct WidenedTwice {
  std::array<Triple<I32x4>, 4> operator()(const Pair<Triple<I16x8>>& samples) const {
    const Pair<Triple<I32x4>> first = Form{}(samples[0]), second = Form{}(samples[1]);
    return {first[0], first[1], second[0], second[1]};
  }
};

template <class Form>
struct NarrowedTwice {
  Pair<Triple<I16x8>> operator()(const std::array<Triple<I32x4>, 4>& samples) const {
    return {Form{}(Pair<Triple<I32x4>>{samples[0], samples[1]}),
            Form{}(Pair<Triple<I32x4>>{samples[2], samples[3]})};
  }
};

// Bytes with chroma offset by 128, both ways, for the 8-bit planes; chroma of 256 is held to 255.
struct PlainForwardOffset {
  Triple<U8x16> operator()(const Triple<U8x16>& rgb) const {
    const auto offset = [](Triple<I16x8> ycocg) {
      return Triple<I16x8>{ycocg[0], ycocg[1] + 128, ycocg[2] + 128};
    };
    const Pair<Triple<I16x8>> halves = Widening<PlainForward>{}(rgb);
    return Map(detail::Saturate8, detail::ByChannel(Map(offset, halves)));
  }
};

struct PlainInverseOffset {
  Triple<U8x16> operator()(const Triple<U8x16>& ycocg) const {
    const auto wide = Map([](U8x16 v) { return Widen(v); }, ycocg);
    return ToBytes<PlainInverse>{}(Generate<2>([&](auto half) {
      const Triple<I16x8> planes = detail::Half(wide, half);
      return Triple<I16x8>{planes[0], planes[1] - 128, planes[2] - 128};
    }));
  }
};

}  // namespace ovk::linear
