// The homogeneity map of a window row, on vectors of eight elements: luma and chroma in 16-bit
// lanes, and the squared chroma distances of 16-bit samples in 32-bit lanes.
#pragma once

#include "ahdpipeline/homogeneity.h"

namespace ovk::ahd {

struct YccLanes {
  U16x8 y;
  I16x8 cb, cr;
};

// 8-bit samples, in the first 8 bytes of each vector: pairs of bytes times pairs of signed byte
// weights, none of whose sums leave 16 bits. The luma sum is 2 (33 R + 64 G) + (25 B + G) + 128,
// and the rounding term of the chroma sums is a pair with the byte 2.
inline YccLanes ToYcc8(U8x16 r, U8x16 g, U8x16 b) {
  const auto weights = [](int first, int second) {
    return As<I8x16>(I16x8(static_cast<int16_t>(second << 8 | (first & 0xFF))));
  };
  using C = CoefSet601Q8;
  const U8x16 rg = ZipLow(r, g), bg = ZipLow(b, g), b2 = ZipLow(b, U8x16(2));
  const auto chroma = [&](C::Weights w) {
    return (MulAddPairs(rg, weights(w.r, w.g)) + MulAddPairs(b2, weights(w.b, C::Rounding / 2))) >>
           8;
  };
  const I16x8 luma = MulAddPairs(rg, weights(C::Y.r / 2, C::Y.g / 2));
  return {As<U16x8>(luma + luma + MulAddPairs(bg, weights(C::Y.b, C::Y.g % 2)) + C::Rounding) >> 8,
          chroma(C::Cb), chroma(C::Cr)};
}

// 16-bit samples: the weights of a sum as the pairs (red, green) and (blue, 1) of a multiply-add.
// The samples enter it less 32768, which the luma sum adds back and the chroma sums, whose
// weights add up to 0, do not need.
inline YccLanes ToYcc16(U16x8 r, U16x8 g, U16x8 b) {
  const U16x8 bias(0x8000);
  const Pair<I16x8> rg = Zip(As<I16x8>(r ^ bias), As<I16x8>(g ^ bias));
  const Pair<I16x8> b1 = Zip(As<I16x8>(b ^ bias), I16x8(1));
  using C = CoefSet601Q8;
  const auto sum = [&](C::Weights w, int add) {
    const I16x8 first = As<I16x8>(I32x4(w.g << 16 | (w.r & 0xFFFF)));
    const I16x8 second = As<I16x8>(I32x4(C::Rounding << 16 | (w.b & 0xFFFF)));
    return Generate<2>([&](auto half) {
      return (MulAddPairs(rg[half], first) + MulAddPairs(b1[half], second) + add) >> 8;
    });
  };
  constexpr int LumaBias = (C::Y.r + C::Y.g + C::Y.b) * 32768;
  return {PackSaturated<uint16_t>(sum(C::Y, LumaBias)), PackSaturated<int16_t>(sum(C::Cb, 0)),
          PackSaturated<int16_t>(sum(C::Cr, 0))};
}

// Of 8 consecutive pixels of three planes.
template <class T>
YccLanes LoadYcc(const uint8_t* r, const uint8_t* g, const uint8_t* b) {
  if constexpr (sizeof(T) == 1) {
    return ToYcc8(LoadLow<U8x16, 8>(r), LoadLow<U8x16, 8>(g), LoadLow<U8x16, 8>(b));
  } else {
    return ToYcc16(Load<U16x8>(r), Load<U16x8>(g), Load<U16x8>(b));
  }
}

// Distances go in signed 16-bit lanes, offset by -32768 where they may exceed 32767 (luma of
// 16-bit samples, squared chroma of 8-bit ones), and the squared chroma distances of 16-bit
// samples in two vectors of 32-bit lanes, offset by -2^31. The offsets keep the order, so that
// signed comparisons serve.
struct Wide32 {
  std::array<I32x4, 2> halves;

  friend Wide32 Min(const Wide32& a, const Wide32& b) {
    return {Min(a.halves[0], b.halves[0]), Min(a.halves[1], b.halves[1])};
  }
  friend Wide32 Max(const Wide32& a, const Wide32& b) {
    return {Max(a.halves[0], b.halves[0]), Max(a.halves[1], b.halves[1])};
  }
  friend I16x8 Above(const Wide32& a, const Wide32& limit) {
    return PackSaturated<int16_t>(
        Pair<I32x4>{a.halves[0] > limit.halves[0], a.halves[1] > limit.halves[1]});
  }
};

template <class T>
struct DistanceLanes {
  I16x8 luma;
  std::conditional_t<sizeof(T) == 1, I16x8, Wide32> chroma;
};

template <class T>
DistanceLanes<T> Between(const YccLanes& p, const YccLanes& q) {
  if constexpr (sizeof(T) == 1) {
    // Luma below 220; squared chroma distances below 57,249, formed modulo 2^16.
    const I16x8 dcb = p.cb - q.cb, dcr = p.cr - q.cr;
    return {Abs(As<I16x8>(p.y) - As<I16x8>(q.y)), (dcb * dcb + dcr * dcr) ^ I16x8(INT16_MIN)};
  } else {
    const auto absolute = [](U16x8 a, U16x8 b) { return SubSaturated(a, b) | SubSaturated(b, a); };
    const auto square = [](I16x8 a, I16x8 b) {
      const U16x8 d = As<U16x8>(Max(a, b) - Min(a, b));  // below 57,345, exact modulo 2^16
      return Zip(d * d, MulHigh(d, d));                  // the low and high halves of each product
    };
    const Pair<U16x8> cb = square(p.cb, q.cb), cr = square(p.cr, q.cr);
    const auto half = [&](int i) {
      return As<I32x4>(As<U32x4>(cb[i]) + As<U32x4>(cr[i])) ^ I32x4(INT32_MIN);
    };
    return {As<I16x8>(absolute(p.y, q.y)) ^ I16x8(INT16_MIN), Wide32{{half(0), half(1)}}};
  }
}

// The lanes of `first` from lane N on, continued by those of `next`.
template <int N>
YccLanes Slide(const YccLanes& first, const YccLanes& next) {
  return {Slide<N>(first.y, next.y), Slide<N>(first.cb, next.cb), Slide<N>(first.cr, next.cr)};
}

// Map row k, elements 0 to width + 1 for window elements 2 to width + 3. Vectors take 8 elements
// and slide the luma and chroma of the row along it, so that each is formed once; the last vector
// forms those of its right neighbours by themselves, and what is left goes one element at a time.
template <class T>
void AhdHomogeneityStage(Rect rect, const AhdWorkBuffer<T>& work, ptrdiff_t k) {
  using Map = typename AhdWorkBuffer<T>::Map;
  constexpr ptrdiff_t Size = sizeof(T);
  const Samples<Map> map = work.MapRow(k);
  const ptrdiff_t count = rect.width + 2;  // the row's planes hold elements 1 to count + 2

  struct Planes {
    Samples<T> r, g, b;
  };
  const auto planes = [&](ptrdiff_t row, Candidate c) {
    return Planes{work.Plane(row, Red, c), work.Green(row, c), work.Plane(row, Blue, c)};
  };
  const Planes above[2] = {planes(k - 1, AhdCandidateV), planes(k - 1, AhdCandidateH)};
  const Planes here[2] = {planes(k, AhdCandidateV), planes(k, AhdCandidateH)};
  const Planes below[2] = {planes(k + 1, AhdCandidateV), planes(k + 1, AhdCandidateH)};
  const auto pixels = [&](const Planes& p, ptrdiff_t i) {
    return LoadYcc<T>(p.r.bytes + i * Size, p.g.bytes + i * Size, p.b.bytes + i * Size);
  };

  // The luma and chroma of row k from element e + 1 on, for each candidate.
  YccLanes left[2];
  const auto block = [&](ptrdiff_t e, auto sliding) {
    Neighbours<DistanceLanes<T>> n[2];
    for (const Candidate c : {AhdCandidateV, AhdCandidateH}) {
      YccLanes centre, right;
      if constexpr (sliding) {
        const YccLanes next = pixels(here[c], e + 9);
        centre = Slide<1>(left[c], next), right = Slide<2>(left[c], next);
        n[c][0] = Between<T>(left[c], centre);
        left[c] = next;
      } else {
        right = pixels(here[c], e + 3);
        centre = Slide<1>(left[c], Slide<6>(right, right));
        n[c][0] = Between<T>(left[c], centre);
      }
      n[c][1] = Between<T>(right, centre);
      n[c][2] = Between<T>(pixels(above[c], e + 2), centre);
      n[c][3] = Between<T>(pixels(below[c], e + 2), centre);
    }
    const I16x8 value = -MapValue<I16x8>(n[AhdCandidateH], n[AhdCandidateV]);
    if constexpr (sizeof(T) == 1) {
      StoreLow<8>(map.bytes + e, PackSaturated<int8_t>(Pair<I16x8>{value, value}));
    } else {
      Store(map.bytes + 2 * e, value);
    }
  };

  ptrdiff_t e = 0;
  if (count >= 8) {
    left[0] = pixels(here[0], 1), left[1] = pixels(here[1], 1);
    for (; e + 16 <= count + 2; e += 8) block(e, std::true_type{});
    if (e + 8 <= count) block(e, std::false_type{}), e += 8;
  }
  for (; e < count; ++e) map.Set(e, static_cast<Map>(MapValue(work, k, e)));
}

}  // namespace ovk::ahd
