// Loads and stores of 4:2:2 images, 16 luma pixels at a time, and of RGB that passes a table.
//
// Both ways, a layout holds the luma of the 16 pixels and, in the first 8 lanes of the two chroma
// vectors, one sample per pair.
#pragma once

#include "frame/chroma_layouts.h"
#include "frame/layouts.h"
#include "lumachroma/pixel_layouts.h"
#include "simd/convert.h"

namespace ovk::lumachroma {

// Packed 4:2:2 in any of its byte orders.
template <class Order>
struct Packed422 : Order {
  static constexpr ChromaOrder Chroma = Order::Order;

  static Triple<U8x16> Load(const uint8_t* bytes) {
    const auto [even, odd] = Deinterleave(LoadAll<U8x16, 2>(bytes));
    const U8x16 luma = Order::LumaFirst ? even : odd, chroma = Order::LumaFirst ? odd : even;
    const U8x16 first = Permute(chroma, [](int i) { return 2 * i; });
    const U8x16 second = Permute(chroma, [](int i) { return 2 * i + 1; });
    if constexpr (Chroma == ChromaOrder::CbCr) return {luma, first, second};
    if constexpr (Chroma == ChromaOrder::CrCb) return {luma, second, first};
  }

  template <StoreMode Mode>
  static void Store(const Triple<U8x16>& pixels, uint8_t* bytes) {
    const auto [luma, cb, cr] = pixels;
    const U8x16 chroma = Chroma == ChromaOrder::CbCr ? ZipLow(cb, cr) : ZipLow(cr, cb);
    StoreAll<Mode>(bytes, Interleave(Order::LumaFirst ? Pair<U8x16>{luma, chroma}
                                                      : Pair<U8x16>{chroma, luma}));
  }
};

using YCbCr422 = Packed422<PackedYCbCr>;
using YCrCb422 = Packed422<PackedYCrCb>;
using CbYCr422 = Packed422<PackedCbYCr>;
using Yuv422 = YCbCr422;

// A luma plane and two chroma planes of 4:2:2. (Rows of 4:2:0 go in pairs: see row_pairs.h.)
template <ImageSize S>
struct ChromaPlanes : LayoutP3<S> {
  static Triple<U8x16> Load(const uint8_t* y, const uint8_t* cb, const uint8_t* cr) {
    return {ovk::Load<U8x16>(y), LoadLow<U8x16, 8>(cb), LoadLow<U8x16, 8>(cr)};
  }

  template <StoreMode Mode>
  static void Store(const Triple<U8x16>& pixels, uint8_t* y, uint8_t* cb, uint8_t* cr) {
    ovk::Store<Mode>(y, pixels[0]);
    StoreLow<8>(cb, pixels[1]);
    StoreLow<8>(cr, pixels[2]);
  }
};

using Planes422 = ChromaPlanes<Sampling422>;

// Luma alone, for the odd last pixel of a row whose chroma planes hold only whole pairs.
struct LumaPlane : C1<uint8_t> {
  template <StoreMode Mode>
  static void Store(const Triple<U8x16>& pixels, uint8_t* y) {
    ovk::Store<Mode>(y, pixels[0]);
  }
};

// Interleaved R, G, B whose samples pass through a table first, one by one. The bytes are gathered
// four to a word, so that no vector is loaded from memory that was just stored byte by byte.
template <const std::array<uint8_t, 256>& Table>
struct LookedUpRgb3 : Rgb3 {
  static Triple<U8x16> Load(const uint8_t* samples) {
    const auto word = [&](int at) {
      return static_cast<uint32_t>(Table[samples[at]] | Table[samples[at + 1]] << 8 |
                                   Table[samples[at + 2]] << 16 | Table[samples[at + 3]] << 24);
    };
    const auto vectors = Generate<3>([&](auto v) {
      const int at = 16 * v;
      return As<U8x16>(U32x4::Of(word(at), word(at + 4), word(at + 8), word(at + 12)));
    });
    return Deinterleave(vectors);
  }
};

}  // namespace ovk::lumachroma
