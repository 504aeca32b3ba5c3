// The layouts of this family's images, and a row kernel for blocks of any size.
#pragma once

#include "frame/layouts.h"
#include "frame/walk.h"

namespace ovk::perceptual {

// Three colour samples and a fourth that is neither read nor written, on either side.
template <class T>
using Colours4 = AC4Untouched<T>;

// Sixteen pixels of 16-bit samples, two vectors per channel, to meet a block of 8-bit ones.
template <class T>
struct C3Pairs {
  using Sample = T;
  using Pixels = Triple<Pair<Vec<T>>>;
  static constexpr auto Planes = C3<T>::Planes;
  static constexpr int Half = 3 * 16;  // bytes

  static Pixels Load(const uint8_t* samples) {
    return Map(
        [](Vec<T> low, Vec<T> high) {
          return Pair<Vec<T>>{low, high};
        },
        C3<T>::Load(samples), C3<T>::Load(samples + Half));
  }

  template <StoreMode Mode>
  static void Store(const Pixels& pixels, uint8_t* samples) {
    C3<T>::template Store<Mode>(Map([](const Pair<Vec<T>>& p) { return p[0]; }, pixels), samples);
    C3<T>::template Store<Mode>(Map([](const Pair<Vec<T>>& p) { return p[1]; }, pixels),
                                samples + Half);
  }
};

// The row kernel of a form without parameters, over blocks of `Block` pixels.
template <int Block, class From, class To, class Form>
void MapRowInBlocks(SrcRow<From> src, DstRow<To> dst, int width) {
  const auto step = [](SrcRow<From> in, DstRow<To> out) { out.Store(Form{}(in.Load())); };
  ForEachBlock<Block>({0, width}, step, src, dst);
}

}  // namespace ovk::perceptual
