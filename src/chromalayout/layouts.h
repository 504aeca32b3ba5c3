// How the layouts of subsampled images load and store a block of 32 pixels of one row.
#pragma once

#include "frame/chroma_layouts.h"
#include "simd/bundle.h"
#include "simd/convert.h"
#include "simd/interleave.h"
#include "simd/shuffle.h"

namespace ovk::chromalayout {

constexpr int BlockPixels = 32;

// The luma of a block, and the chroma that serves it: 16 samples of each channel where one serves
// two columns, 8 (in the first lanes) where one serves four.
struct Pixels {
  Pair<U8x16> luma;
  U8x16 cb, cr;
};

// The even and the odd bytes of a and then b.
inline Pair<U8x16> Unzip(U8x16 a, U8x16 b) { return Deinterleave(Pair<U8x16>{a, b}); }

// The chroma samples of a block, with their count: loads and stores of one chroma channel.
template <ImageSize S>
struct ChromaSamples {
  static constexpr int Count = BlockPixels / S.width;

  static U8x16 Load(const uint8_t* samples) {
    if constexpr (Count == 16) return ovk::Load<U8x16>(samples);
    if constexpr (Count == 8) return LoadLow<U8x16, 8>(samples);
  }

  template <StoreMode Mode>
  static void Store(uint8_t* samples, U8x16 v) {
    if constexpr (Count == 16) ovk::Store<Mode>(samples, v);
    if constexpr (Count == 8) StoreLow<8>(samples, v);
  }
};

// The two chroma channels in memory order, to and from Cb, Cr.
template <ChromaOrder O>
Pair<U8x16> InOrder(U8x16 cb, U8x16 cr) {
  return O == ChromaOrder::CbCr ? Pair<U8x16>{cb, cr} : Pair<U8x16>{cr, cb};
}

// Packed 4:2:2 in one of its byte orders.
template <class Packed>
struct C2 : Packed {
  static Pixels Load(const uint8_t* bytes) {
    const Quad<U8x16> v = LoadAll<U8x16, 4>(bytes);
    const auto [even0, odd0] = Unzip(v[0], v[1]);
    const auto [even1, odd1] = Unzip(v[2], v[3]);
    const Pair<U8x16> luma =
        Packed::LumaFirst ? Pair<U8x16>{even0, even1} : Pair<U8x16>{odd0, odd1};
    const Pair<U8x16> chroma =
        Packed::LumaFirst ? Pair<U8x16>{odd0, odd1} : Pair<U8x16>{even0, even1};
    const auto [first, second] = Unzip(chroma[0], chroma[1]);
    const auto [cb, cr] = InOrder<Packed::Order>(first, second);
    return {luma, cb, cr};
  }

  template <StoreMode Mode>
  static void Store(const Pixels& p, uint8_t* bytes) {
    const auto [first, second] = InOrder<Packed::Order>(p.cb, p.cr);
    const Pair<U8x16> chroma = Zip(first, second);
    const auto join = [](U8x16 luma, U8x16 pairs) {
      return Packed::LumaFirst ? Zip(luma, pairs) : Zip(pairs, luma);
    };
    const Pair<U8x16> low = join(p.luma[0], chroma[0]), high = join(p.luma[1], chroma[1]);
    StoreAll<Mode>(bytes, Quad<U8x16>{low[0], low[1], high[0], high[1]});
  }
};

using PackedYCbCr422 = C2<PackedYCbCr>;
using PackedYCrCb422 = C2<PackedYCrCb>;
using PackedCbYCr422 = C2<PackedCbYCr>;

// The luma plane alone.
struct LumaPlane {
  static constexpr std::array Planes{PlaneShape{1}};

  static Pixels Load(const uint8_t* luma) { return {LoadAll<U8x16, 2>(luma), {}, {}}; }

  template <StoreMode Mode>
  static void Store(const Pixels& p, uint8_t* luma) {
    StoreAll<Mode>(luma, p.luma);
  }
};

// The two chroma planes of a three-plane image alone, in the order O.
template <ImageSize S, ChromaOrder O>
struct ChromaPlanes {
  using Samples = ChromaSamples<S>;
  static constexpr ImageSize Sampling = S;
  static constexpr auto Planes = std::array{LayoutP3<S, O>::Planes[1], LayoutP3<S, O>::Planes[2]};

  static Pixels Load(const uint8_t* first, const uint8_t* second) {
    const auto [cb, cr] = InOrder<O>(Samples::Load(first), Samples::Load(second));
    return {{}, cb, cr};
  }

  template <StoreMode Mode>
  static void Store(const Pixels& p, uint8_t* first, uint8_t* second) {
    const auto [one, two] = InOrder<O>(p.cb, p.cr);
    Samples::template Store<Mode>(first, one);
    Samples::template Store<Mode>(second, two);
  }
};

// The plane of chroma pairs of a two-plane image alone, each pair in the order O.
template <ImageSize S, ChromaOrder O>
struct ChromaPairs {
  static constexpr ImageSize Sampling = S;
  static constexpr int Count = BlockPixels / S.width;
  static constexpr auto Planes = std::array{LayoutP2<S, O>::Planes[1]};

  static Pixels Load(const uint8_t* pairs) {
    const U8x16 low = ovk::Load<U8x16>(pairs);
    const Pair<U8x16> split =
        Count == 16 ? Unzip(low, ovk::Load<U8x16>(pairs + 16)) : Unzip(low, low);
    const auto [cb, cr] = InOrder<O>(split[0], split[1]);
    return {{}, cb, cr};
  }

  template <StoreMode Mode>
  static void Store(const Pixels& p, uint8_t* pairs) {
    const auto [first, second] = InOrder<O>(p.cb, p.cr);
    const Pair<U8x16> zipped = Zip(first, second);
    ovk::Store<Mode>(pairs, zipped[0]);
    if constexpr (Count == 16) ovk::Store<Mode>(pairs + 16, zipped[1]);
  }
};

// An image of the shape `Geometry`: its luma plane, and the chroma of `Chroma` in the others.
template <class Geometry, class Chroma>
struct WithLuma : Geometry {
  static_assert(Geometry::Planes.size() == Chroma::Planes.size() + 1);

  static Pixels Load(const uint8_t* luma, auto... chroma) {
    Pixels p = Chroma::Load(chroma...);
    p.luma = LoadAll<U8x16, 2>(luma);
    return p;
  }

  template <StoreMode Mode>
  static void Store(const Pixels& p, uint8_t* luma, auto... chroma) {
    StoreAll<Mode>(luma, p.luma);
    Chroma::template Store<Mode>(p, chroma...);
  }
};

template <ImageSize S, ChromaOrder O = ChromaOrder::CbCr>
using Planes3 = WithLuma<LayoutP3<S, O>, ChromaPlanes<S, O>>;
template <ImageSize S, ChromaOrder O = ChromaOrder::CbCr>
using Planes2 = WithLuma<LayoutP2<S, O>, ChromaPairs<S, O>>;

using Planes422 = Planes3<Sampling422>;
using Planes420 = Planes3<Sampling420>;
using Planes411 = Planes3<Sampling411>;
using Pairs420 = Planes2<Sampling420>;
using Pairs411 = Planes2<Sampling411>;

}  // namespace ovk::chromalayout
