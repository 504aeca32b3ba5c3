// The output: each pixel from the candidate that the 3 x 3 sum of the map around it favours.
#pragma once

#include "ahdpipeline/lanes.h"
#include "ahdpipeline/sites.h"
#include "simd/interleave.h"

namespace ovk::ahd {

// Bit i of `bits` as all ones in lane i.
template <class T>
Vec<T> LanesOf(unsigned bits) {
  if constexpr (sizeof(T) == 1) {
    const U8x16 bytes =
        Permute(As<U8x16>(U16x8(static_cast<uint16_t>(bits))), [](int lane) { return lane / 8; });
    const U8x16 bit = U8x16::Of(1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128);
    return (bytes & bit) == bit;
  } else {
    const U16x8 bit = U16x8::Of(1, 2, 4, 8, 16, 32, 64, 128);
    return (U16x8(static_cast<uint16_t>(bits)) & bit) == bit;
  }
}

// Bit i of the result is bit i of `decided` where bit i of `known` is set, and otherwise the
// result's bit i - 1, or `carry` for bit 0: each zero sum repeats the choice to its left. Every
// round copies the choices over twice as many unknown bits.
constexpr unsigned CarryDecisions(unsigned decided, unsigned known, bool carry) {
  uint32_t value = decided << 1 | unsigned{carry}, set = known << 1 | 1;
  for (int shift = 1; shift < 32; shift *= 2) {
    value |= value << shift & ~set;
    set |= set << shift;
  }
  return value >> 1;
}

// Output row k - 3 at `out`. A zero sum repeats the last choice of the row, and each row starts
// with the horizontal candidate: only that carry runs pixel by pixel, on a mask of bits.
template <class T>
void AhdSelectStage(Rect rect, const AhdWorkBuffer<T>& work, ptrdiff_t k, uint8_t* out) {
  using Map = typename AhdWorkBuffer<T>::Map;
  using M = Vec<Map>;
  constexpr ptrdiff_t Size = sizeof(T), Lanes = M::Lanes;
  constexpr unsigned All = (1u << Lanes) - 1;
  const Samples<Map> maps[3] = {work.MapRow(k - 1), work.MapRow(k), work.MapRow(k + 1)};
  const auto plane = [&](Colour colour, Candidate c) { return work.Plane(k, colour, c); };

  bool vertical = false;
  ptrdiff_t b = 0;
  for (; b + Lanes <= rect.width; b += Lanes) {
    M sum(0);
    for (const Samples<Map>& m : maps) {
      for (int d = 0; d < 3; ++d) sum = sum + Load<M>(m.bytes + (b + d) * Size);
    }
    const auto bits = [](M mask) {
      if constexpr (sizeof(T) == 1) return TopBits(As<U8x16>(mask));
      if constexpr (sizeof(T) == 2) {
        return TopBits(As<U8x16>(PackSaturated<int8_t>(Pair<I16x8>{mask, mask}))) & All;
      }
    };
    const unsigned negative = bits(sum < M(0)), nonzero = ~bits(sum == M(0)) & All;
    const unsigned chosen = CarryDecisions(negative, nonzero, vertical);
    vertical = (chosen >> (Lanes - 1) & 1) != 0;

    const Vec<T> takeV = LanesOf<T>(chosen);
    const auto pick = [&](Samples<T> v, Samples<T> h) {
      const ptrdiff_t at = (b + AhdApron) * Size;
      return Select(takeV, Load<Vec<T>>(v.bytes + at), Load<Vec<T>>(h.bytes + at));
    };
    StoreAll(
        out + 3 * b * Size,
        Interleave(Triple<Vec<T>>{pick(plane(Red, AhdCandidateV), plane(Red, AhdCandidateH)),
                                  pick(work.Green(k, AhdCandidateV), work.Green(k, AhdCandidateH)),
                                  pick(plane(Blue, AhdCandidateV), plane(Blue, AhdCandidateH))}));
  }

  const Samples<T> pixels{out};
  for (; b < rect.width; ++b) {
    int sum = 0;
    for (const Samples<Map>& m : maps) sum += m[b] + m[b + 1] + m[b + 2];
    if (sum != 0) vertical = sum < 0;
    const Candidate c = vertical ? AhdCandidateV : AhdCandidateH;
    pixels.Set(3 * b, plane(Red, c)[b + AhdApron]);
    pixels.Set(3 * b + 1, work.Green(k, c)[b + AhdApron]);
    pixels.Set(3 * b + 2, plane(Blue, c)[b + AhdApron]);
  }
}

}  // namespace ovk::ahd
