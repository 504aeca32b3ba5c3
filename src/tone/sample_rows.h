// Walks a row of a bit reduction in blocks of four pixels, for the methods in which every sample is
// quantised by itself (the nearest level and ordered dither). Each block's samples are worked in
// vectors of four; a last, shorter block goes through a copy on the stack, so that nothing beyond
// the row's own samples is read or written.
#pragma once

#include <algorithm>
#include <cstring>

#include "simd/shuffle.h"
#include "tone/type_pairs.h"

namespace ovk::tone {

// The layout codes that the entries pass on.
enum class Layout { C1 = 1, C3 = 3, AC4 = 4, C4 = 5 };

template <Layout L>
struct Shape {
  static constexpr int Samples = L == Layout::C1 ? 1 : L == Layout::C3 ? 3 : 4;  // per pixel
  static constexpr int Reduced =
      L == Layout::AC4 ? 3 : Samples;  // the fourth of AC4 keeps its value
  static constexpr bool Contiguous = Samples == Reduced;
};

// The thresholds of four pixels, spread over the vectors of their samples: one pixel per lane in
// one channel; (t0 t0 t0 t1) (t1 t1 t2 t2) (t2 t3 t3 t3) in three; one pixel per vector in four.
template <int Samples>
std::array<F32x4, Samples> SpreadOverSamples(F32x4 t) {
  if constexpr (Samples == 1) {
    return {t};
  } else if constexpr (Samples == 3) {
    return {Permute(t, [](int i) { return i / 3; }), Permute(t, [](int i) { return (i + 4) / 3; }),
            Permute(t, [](int i) { return (i + 8) / 3; })};
  } else {
    return Generate<4>([&](auto i) { return Permute(t, [](int) { return decltype(i)::value; }); });
  }
}

template <class Pair, Layout L>
class SampleRow {
  using S = Shape<L>;
  static constexpr int SrcBytes = sizeof(typename Pair::Src), DstBytes = sizeof(typename Pair::Dst);
  static constexpr int BlockSrcBytes = 4 * S::Samples * SrcBytes;
  static constexpr int BlockDstBytes = 4 * S::Samples * DstBytes;

 public:
  // quantise(F32x4 working values, F32x4 thresholds) -> I32x4 samples; thresholds(x) gives the
  // thresholds of pixels x ... x + 3.
  template <class Quantise, class Thresholds>
  static void Run(const uint8_t* src, uint8_t* dst, int width, const Quantise& quantise,
                  const Thresholds& thresholds) {
    // An AC4 row's last fourth sample may not be the caller's to read: the last pixel goes short.
    const int whole = S::Contiguous ? width / 4 : (width - 1) / 4;
    for (int block = 0; block < whole; ++block) {
      const ptrdiff_t x = 4 * ptrdiff_t{block};
      Block(src + x * S::Samples * SrcBytes, dst + x * S::Samples * DstBytes, quantise,
            thresholds(static_cast<int>(x)));
    }
    const ptrdiff_t x = 4 * ptrdiff_t{whole};
    const int rest = width - static_cast<int>(x);
    if (rest == 0) return;
    alignas(16) uint8_t in[BlockSrcBytes] = {}, out[BlockDstBytes];
    const int restSrc = (rest * S::Samples - (S::Contiguous ? 0 : 1)) * SrcBytes;
    std::memcpy(in, src + x * S::Samples * SrcBytes, restSrc);
    Block(in, out, quantise, thresholds(static_cast<int>(x)));
    Put(dst + x * S::Samples * DstBytes, out, rest);
  }

 private:
  template <class Quantise>
  static void Block(const uint8_t* src, uint8_t* dst, const Quantise& quantise, F32x4 thresholds) {
    const auto spread = SpreadOverSamples<S::Samples>(thresholds);
    alignas(16) uint8_t out[BlockDstBytes];
    uint8_t* to = S::Contiguous ? dst : out;
    for (int i = 0; i < S::Samples; ++i) {
      const F32x4 x =
          Pair::template Working<F32x4>(LoadFour<typename Pair::Src>(src + 4 * i * SrcBytes));
      StoreFour<typename Pair::Dst>(to + 4 * i * DstBytes, quantise(x, spread[i]));
    }
    if (!S::Contiguous) Put(dst, out, 4);
  }

  // The reduced samples of `count` pixels.
  static void Put(uint8_t* dst, const uint8_t* block, int count) {
    if constexpr (S::Contiguous) {
      std::memcpy(dst, block, count * S::Samples * DstBytes);
    } else {
      for (int i = 0; i < count; ++i) {
        std::memcpy(dst + i * 4 * DstBytes, block + i * 4 * DstBytes, 3 * DstBytes);
      }
    }
  }
};

}  // namespace ovk::tone
