// Row kernels of the conversions with subsampled chroma.
//
// A 4:2:2 row has three parts, each with a form of its own: the leading groups, the whole pairs
// after them, and the odd last pixel of a row of odd width, which has half a pair of chroma.
#pragma once

#include "frame/convert.h"
#include "frame/walk.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/subsampled_layouts.h"

namespace ovk::lumachroma {

// Argument checks that several of these conversions share.
constexpr Checks FromTwoColumns{.minSize = {2, 1}};

// The fourth byte of RGB destinations whose alpha is set rather than kept.
constexpr uint8_t ClearedAlpha = 0;

// A row of blocks of Block pixels: the columns up to BodyWidth(width) take the body form, the other
// whole blocks the Blocks form, and the pixels of a partial block at the end the Rest form. These
// go through a stack block whose other pixels repeat them, so that a 4:2:2 pair form gives an odd
// last pixel the chroma of the pair (p, p), which is its own. RestTo, where it differs, is what the
// rest writes: its luma alone, where chroma planes hold whole blocks only.
template <int Block, class From, class To, class Body, Split BodyWidth, class Blocks,
          class Rest = Blocks, class RestTo = To>
void EncodeRowOfBlocks(SrcRow<From> src, DstRow<To> dst, int width) {
  const int blocks = width - width % Block;
  MapColumns(Body{}, src, dst, {0, BodyWidth(width)});
  MapColumns(Blocks{}, src, dst, {BodyWidth(width), blocks});
  if (blocks == width) return;
  if constexpr (std::is_same_v<RestTo, To>) {
    MapColumns(Rest{}, src, dst, {blocks, width});
  } else {
    const DstRow<RestTo> luma{{dst.From(blocks).planes[0]}};
    MapColumns(Rest{}, src.From(blocks), luma, {0, width - blocks});
  }
}

template <class From, class To, class Body, Split BodyWidth, class Pairs, class Lone = Pairs,
          class LoneTo = To>
constexpr auto EncodeRow422 = EncodeRowOfBlocks<2, From, To, Body, BodyWidth, Pairs, Lone, LoneTo>;

// The last pixel of an odd row of packed 4:2:2 has its own luma and first chroma sample. The other
// sample is the previous pair's; in a row of one pixel, the same sample serves for both.
template <class Form, class Order, class To>
void DecodeLastPixel(SrcRow<Packed422<Order>> src, DstRow<To> dst, int width) {
  const uint8_t* half = src.planes[0] + 2 * ptrdiff_t{width - 1};
  const int luma = Order::LumaFirst ? 0 : 1, chroma = 1 - luma;
  const uint8_t other = width == 1 ? half[chroma] : half[Order::LumaFirst ? -1 : -2];
  alignas(16) uint8_t group[32] = {};
  group[luma] = group[luma + 2] = half[luma];
  group[chroma] = half[chroma];
  group[chroma + 2] = other;
  const auto step = [&](DstRow<To> out) {
    out.Store(Decode422<Form>{}(Packed422<Order>::Load(group)));
  };
  ForEachBlock<16>({0, 1}, step, dst.From(width - 1));
}

// In planes, the last pixel has both chroma samples of its own.
template <class Form, ImageSize S, class To>
void DecodeLastPixel(SrcRow<ChromaPlanes<S>> src, DstRow<To> dst, int width) {
  MapColumns(Decode422<Form>{}, src, dst, {width - 1, width});
}

// A 4:2:2 row to full resolution: the body form up to BodyWidth(width), the pair form for the other
// whole pairs, and Lone for the odd last pixel.
template <class From, class To, class Body, Split BodyWidth, class Pairs, class Lone = Pairs>
void DecodeRow422(SrcRow<From> src, DstRow<To> dst, int width) {
  MapColumns(Decode422<Body>{}, src, dst, {0, BodyWidth(width)});
  MapColumns(Decode422<Pairs>{}, src, dst, {BodyWidth(width), width & ~1});
  if (width % 2 != 0) DecodeLastPixel<Lone>(src, dst, width);
}

// Converts a contiguous image as one row of `pixels` pixels, in pieces that a row kernel can count.
// All but the last piece are whole groups, so every pixel gets the form that one call would give.
template <auto Kernel, class From, class To>
void ConvertAsOneRow(SrcRow<From> src, DstRow<To> dst, int64_t pixels) {
  // The pixels of an image in memory can be counted in a ptrdiff_t.
  InPieces<ptrdiff_t{1} << 30>(static_cast<ptrdiff_t>(pixels), [&](ptrdiff_t first, int count) {
    Kernel(src.From(first), dst.From(first), count);
  });
}

// Whether a whole image without gaps goes as one row of width x height pixels, so that the groups
// run across row ends: when its width is even and it has at least 256 pixels.
constexpr bool ConvertsAsOneRow(ImageSize size) {
  return size.width % 2 == 0 && PixelCount(size) >= 256;
}

// The image kernel of a whole 4:2:2 image: one row, or ByRows.
template <auto OneRow, auto ByRows>
void WholeImage422(const SourceOf<ByRows>& src, const DestinationOf<ByRows>& dst, ImageSize size) {
  if (ConvertsAsOneRow(size)) {
    ConvertAsOneRow<OneRow>(src[0], dst[0], PixelCount(size));
  } else {
    ByRows(src, dst, size);
  }
}

// The steps of the luma and chroma planes of a whole image without gaps: 4:2:2 chroma rows hold
// the odd last pixel's sample, 4:2:0 chroma rows only whole blocks.
template <ImageSize S>
std::array<int64_t, 3> WholePlaneSteps(int width) {
  const int64_t chroma = S.height == 1 ? (int64_t{width} + 1) / 2 : width / 2;
  return {width, chroma, chroma};
}

}  // namespace ovk::lumachroma
