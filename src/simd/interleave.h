// Between interleaved samples, as consecutive vectors of memory, and one vector per channel.
#pragma once

#include "simd/bundle.h"
#include "simd/convert.h"
#include "simd/shuffle.h"

namespace ovk {

// 16 two-byte cells as their first bytes and their second bytes, and back.
inline Pair<U8x16> Interleave(const Pair<U8x16>& channels) { return Zip(channels[0], channels[1]); }

inline Pair<U8x16> Deinterleave(const Pair<U8x16>& cells) {
  const auto [a, b] = Map([](U8x16 v) { return As<U16x8>(v); }, cells);
  const auto bytes = [](U16x8 low, U16x8 high) {
    return PackSaturated<uint8_t>(Pair<I16x8>{As<I16x8>(low), As<I16x8>(high)});
  };
  return {bytes(a & 0xFF, b & 0xFF), bytes(a >> 8, b >> 8)};
}

// Each vector of three-byte pixels holds runs of 6, 5 and 5 samples of the three channels. Once the
// runs are sorted, two rounds of slides bring those of one channel together.
inline Triple<U8x16> Deinterleave(const Triple<U8x16>& pixels) {
  const auto sort = [](U8x16 v) { return Permute(v, [](int i) { return 3 * i % 16; }); };
  const auto [s0, s1, s2] = Map(sort, pixels);
  const U8x16 t0 = Slide<11>(s2, s0), t1 = Slide<11>(s0, s1), t2 = Slide<11>(s1, s2);
  const U8x16 a = Slide<11>(t1, t0), b = Slide<11>(t2, t1), c = Slide<11>(t0, t2);
  return {Slide<10>(a, a), Slide<5>(b, b), c};
}

inline Triple<U8x16> Interleave(const Triple<U8x16>& channels) {
  const U8x16 a = Slide<6>(channels[0], channels[0]), b = Slide<11>(channels[1], channels[1]);
  const U8x16 t0 = Slide<5>(a, channels[2]), t1 = Slide<5>(b, a), t2 = Slide<5>(channels[2], b);
  const auto unsort = [](U8x16 v) { return Permute(v, [](int i) { return 11 * i % 16; }); };
  return {unsort(Slide<5>(t0, t1)), unsort(Slide<5>(t1, t2)), unsort(Slide<5>(t2, t0))};
}

template <class T>
Triple<Vec<T>> Deinterleave(const Triple<Vec<T>>& pixels) {
  if constexpr (sizeof(T) == 4) {
    const auto [a, b, c] = pixels;
    const Vec<T> early = PickTwoEach<1, 2, 0, 1>(a, b), late = PickTwoEach<2, 3, 1, 2>(b, c);
    return {PickTwoEach<0, 3, 0, 2>(a, late), PickTwoEach<0, 2, 1, 3>(early, late),
            PickTwoEach<1, 3, 0, 3>(early, c)};
  } else {
    return Generate<3>([&]<class Channel>(Channel) {
      const auto parts = Generate<3>([&]<class Part>(Part part) {
        return Permute(pixels[part],
                       [](int i) { return 3 * i + Channel::value - Vec<T>::Lanes * Part::value; });
      });
      return parts[0] | parts[1] | parts[2];
    });
  }
}

template <class T>
Triple<Vec<T>> Interleave(const Triple<Vec<T>>& channels) {
  if constexpr (sizeof(T) == 4) {
    const auto [a, b, c] = channels;
    const Vec<T> ab = PickTwoEach<0, 2, 0, 2>(a, b), bc = PickTwoEach<1, 3, 1, 3>(b, c);
    const Vec<T> ca = PickTwoEach<0, 2, 1, 3>(c, a);
    return {PickTwoEach<0, 2, 0, 2>(ab, ca), PickTwoEach<0, 2, 1, 3>(bc, ab),
            PickTwoEach<1, 3, 1, 3>(ca, bc)};
  } else {
    return Generate<3>([&]<class Part>(Part) {
      const auto parts = Generate<3>([&]<class Channel>(Channel channel) {
        return Permute(channels[channel], [](int i) {
          const int sample = Vec<T>::Lanes * Part::value + i;
          return sample % 3 == Channel::value ? sample / 3 : -1;
        });
      });
      return parts[0] | parts[1] | parts[2];
    });
  }
}

template <class T>
Quad<Vec<T>> Interleave(const Quad<Vec<T>>& channels) {
  const Pair<Vec<T>> ab = Zip(channels[0], channels[1]), cd = Zip(channels[2], channels[3]);
  const Pair<Vec<T>> low = Zip<2>(ab[0], cd[0]), high = Zip<2>(ab[1], cd[1]);
  return {low[0], low[1], high[0], high[1]};
}

// With each vector sorted by channel, what is left is to transpose 4 x 4 units of four bytes.
template <class T>
Quad<Vec<T>> Deinterleave(const Quad<Vec<T>>& pixels) {
  static_assert(sizeof(T) <= 4);
  const auto sort = [](Vec<T> v) {
    constexpr int Pixels = Vec<T>::Lanes / 4;
    if constexpr (Pixels > 1) v = Permute(v, [](int i) { return i % Pixels * 4 + i / Pixels; });
    return As<U32x4>(v);
  };
  return Map([](U32x4 v) { return As<Vec<T>>(v); }, Interleave(Map(sort, pixels)));
}

}  // namespace ovk
