// The rows of the methods in which every sample is quantised by itself (the nearest level and
// ordered dither), in blocks of four pixels whose samples are worked in vectors of four.
#pragma once

#include <type_traits>

#include "frame/walk.h"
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

// A block of pixels as vectors of four samples: float lanes on the working scale as they are
// loaded, 32-bit levels as they are stored, each saturated to the destination's range. The fourth
// sample of an AC4 pixel is neither stored nor, in the last pixel of a row, loaded. One-channel
// rows go sixteen pixels at a time, the others four.
template <class T, Layout L>
struct PixelBlock {
  using Sample = T;
  using S = Shape<L>;
  static constexpr int Pixels = S::Samples == 1 ? 16 : 4;
  static constexpr int Vectors = Pixels * S::Samples / 4;
  static constexpr int Spare = S::Contiguous ? 0 : sizeof(T);
  static constexpr std::array Planes{PlaneShape{
      .bytes = S::Samples * int{sizeof(T)}, .spareBytes = Spare, .spareIsOurs = Spare == 0}};

  // Whole vectors of samples where the block fills them, four at a time elsewhere.
  static constexpr int PerVector = 16 / sizeof(T);
  static constexpr bool Whole = Vectors * 4 % PerVector == 0;

  template <class Pair>
  static std::array<F32x4, Vectors> Working(const uint8_t* samples) {
    std::array<F32x4, Vectors> lanes;
    if constexpr (Whole && !std::is_same_v<T, float>) {
      for (int v = 0; v < Vectors * 4 / PerVector; ++v) {
        const auto wide = Load<Vec<T>>(samples + 16 * v);
        const auto parts = [&] {
          if constexpr (sizeof(T) == 1) return WidenTwice(wide);
          if constexpr (sizeof(T) == 2) return Widen(wide);
        }();
        for (size_t i = 0; i < parts.size(); ++i) {
          lanes[v * parts.size() + i] = Pair::template Working<F32x4>(parts[i]);
        }
      }
    } else {
      for (int i = 0; i < Vectors; ++i) {
        lanes[i] = Pair::template Working<F32x4>(LoadFour<T>(samples + 4 * i * sizeof(T)));
      }
    }
    return lanes;
  }

  template <StoreMode Mode>
  static void Store(const std::array<I32x4, Vectors>& levels, uint8_t* samples) {
    if constexpr (S::Contiguous && Whole && sizeof(T) == 1) {
      for (int v = 0; v < Vectors / 4; ++v) {
        const auto* four = &levels[4 * v];
        ovk::Store(samples + 16 * v,
                   PackSaturated<uint8_t>(Quad<I32x4>{four[0], four[1], four[2], four[3]}));
      }
    } else if constexpr (S::Contiguous && Whole && sizeof(T) == 2) {
      for (int v = 0; v < Vectors / 2; ++v) {
        ovk::Store(samples + 16 * v,
                   PackSaturated<T>(Pair<I32x4>{levels[2 * v], levels[2 * v + 1]}));
      }
    } else if constexpr (Mode == StoreMode::StreamingMasked) {
      static_assert(!S::Contiguous && sizeof(T) == 1 && Vectors == 4);
      // Bytes 0, 1 and 2 of each pixel: the fourth is neither read nor written.
      const U8x16 colour = As<U8x16>(I32x4(0x00ffffff));
      StreamMasked(samples,
                   PackSaturated<uint8_t>(Quad<I32x4>{levels[0], levels[1], levels[2], levels[3]}),
                   colour);
    } else {
      for (int i = 0; i < Vectors; ++i) {
        if constexpr (S::Contiguous) {
          StoreFour<T>(samples + 4 * i * sizeof(T), levels[i]);
        } else {
          // The first three samples, from the register: the fourth is neither read nor written.
          constexpr int Two = 2 * sizeof(T);
          const Vec<T> pixel = PackFour<T>(levels[i]);
          uint8_t* const at = samples + 4 * i * sizeof(T);
          StorePart<0, Two>(at, pixel);
          StorePart<Two, sizeof(T)>(at + Two, pixel);
        }
      }
    }
  }
};

template <class Pair, Layout L>
struct SampleRow {
  using In = PixelBlock<typename Pair::Src, L>;
  using Out = PixelBlock<typename Pair::Dst, L>;
  static constexpr int Samples = Shape<L>::Samples;

  // quantise(F32x4 working values, F32x4 thresholds) -> I32x4 levels; thresholds(x) gives the
  // thresholds of pixels x ... x + 3. The blocks come in order, from the row's first pixel.
  // Returns whether a store went past the cache.
  template <StoreMode Mode = StoreMode::Cached, class Quantise, class Thresholds>
  static bool Run(const uint8_t* src, uint8_t* dst, int width, const Quantise& quantise,
                  const Thresholds& thresholds) {
    int x = 0;
    const auto step = [&]<StoreMode StepMode>(SrcRow<In> in, DstRow<Out> out) {
      const auto samples = In::template Working<Pair>(in.planes[0]);
      std::array<I32x4, In::Vectors> levels;
      for (int group = 0; group < In::Pixels / 4; ++group, x += 4) {
        const auto spread = SpreadOverSamples<Samples>(thresholds(x));
        for (int i = 0; i < Samples; ++i) {
          levels[Samples * group + i] = quantise(samples[Samples * group + i], spread[i]);
        }
      }
      out.template Store<StepMode>(levels);
    };
    return ForEachBlock<In::Pixels, StreamedBlocksInOrder<Mode>>(
        {0, width}, step, SrcRow<In>{{src}}, DstRow<Out>{{dst}});
  }
};

}  // namespace ovk::tone
