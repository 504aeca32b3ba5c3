// Images with subsampled chroma, as the rows that one step of a kernel takes: for 4:2:0 a pair of
// rows with the chroma row that serves them, for 4:1:1 a row with its chroma.
#pragma once

#include "frame/checks.h"
#include "frame/chroma_layouts.h"
#include "frame/convert.h"
#include "frame/layouts.h"
#include "frame/walk.h"

namespace ovk::lumachroma {

// The 4:2:0 images: three planes, or a luma plane and a plane of chroma pairs.
using Planes420 = LayoutP3<Sampling420>;
using CrCbPlanes420 = LayoutP3<Sampling420, ChromaOrder::CrCb>;
using Pairs420 = LayoutP2<Sampling420>;
using CrCbPairs420 = LayoutP2<Sampling420, ChromaOrder::CrCb>;

// The checks of most 4:2:0 conversions: the size in whole blocks, null planes tested before it or
// after it.
constexpr Checks WholeBlocksOf420{.block = Sampling420};
constexpr Checks WholeBlocksOf420PlanesAfterSize{.planes = When::AfterSize, .block = Sampling420};

template <ChromaOrder O>
constexpr auto BlueFirst(auto first, auto second) {
  return O == ChromaOrder::CbCr ? std::array{first, second} : std::array{second, first};
}

// Calls act with the planes of row R of two rows, each of which has N of the 2N planes.
template <size_t R, class Plane, size_t TwoN, class Act>
auto WithPlanesOfRow(const std::array<Plane, TwoN>& planes, const Act& act) {
  constexpr size_t N = TwoN / 2;
  return [&]<size_t... I>(std::index_sequence<I...>) { return act(planes[R * N + I]...); }
  (std::make_index_sequence<N>{});
}

// Rows 2k and 2k + 1 of a full-resolution image: the planes of the first row, then those of the
// second.
template <class Pixels>
struct TwoRows {
  using ImageLayout = Pixels;
  using Sample = uint8_t;
  static constexpr size_t Count = PlaneCount<Pixels>;
  static constexpr auto Planes = [] {
    std::array<PlaneShape, 2 * Count> planes{};
    for (size_t i = 0; i < Count; ++i) planes[i] = planes[Count + i] = Pixels::Planes[i];
    return planes;
  }();

  template <class... Bytes>
  auto Load(Bytes*... planes) const {
    const std::array all{planes...};
    return Generate<2>([&](auto row) {
      return WithPlanesOfRow<row>(all, [&](auto*... p) { return pixels.Load(p...); });
    });
  }

  template <StoreMode Mode, class Rows, class... Bytes>
  void Store(const Rows& rows, Bytes*... planes) const {
    const std::array all{planes...};
    Unroll<2>([&](auto row) {
      WithPlanesOfRow<row>(all, [&](auto*... p) { pixels.template Store<Mode>(rows[row], p...); });
    });
  }

  [[no_unique_address]] Pixels pixels;
};

// Luma rows 2k and 2k + 1 and chroma row k of a three-plane image, 16 pixels at a time: the luma
// of both rows, then the 8 samples of Cb and the 8 of Cr in one vector.
template <ChromaOrder O>
struct TwoRowsOfPlanes {
  using ImageLayout = LayoutP3<Sampling420, O>;
  using Sample = uint8_t;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{1}, PlaneShape{1, 2, 2},
                                     PlaneShape{1, 2, 2}};

  static Triple<U8x16> Load(const uint8_t* top, const uint8_t* bottom, const uint8_t* first,
                            const uint8_t* second) {
    const auto [cb, cr] = BlueFirst<O>(first, second);
    return {ovk::Load<U8x16>(top), ovk::Load<U8x16>(bottom),
            JoinLowerHalves(LoadLow<U8x16, 8>(cb), LoadLow<U8x16, 8>(cr))};
  }

  template <StoreMode Mode>
  static void Store(const Triple<U8x16>& block, uint8_t* top, uint8_t* bottom, uint8_t* first,
                    uint8_t* second) {
    ovk::Store<Mode>(top, block[0]);
    ovk::Store<Mode>(bottom, block[1]);
    const auto [cb, cr] = BlueFirst<O>(first, second);
    StoreLow<8>(cb, block[2]);
    StoreLow<8>(cr, UpperHalf(block[2]));
  }
};

// The same with a plane of chroma pairs.
template <ChromaOrder O>
struct TwoRowsOfPairs {
  using ImageLayout = LayoutP2<Sampling420, O>;
  using Sample = uint8_t;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{1}, PlaneShape{2, 2, 2}};
  static constexpr int BlueByte = O == ChromaOrder::CbCr ? 0 : 1;

  static Triple<U8x16> Load(const uint8_t* top, const uint8_t* bottom, const uint8_t* pairs) {
    const U8x16 separated = Permute(ovk::Load<U8x16>(pairs), [](int i) {
      return i < 8 ? 2 * i + BlueByte : 2 * (i - 8) + 1 - BlueByte;
    });
    return {ovk::Load<U8x16>(top), ovk::Load<U8x16>(bottom), separated};
  }

  template <StoreMode Mode>
  static void Store(const Triple<U8x16>& block, uint8_t* top, uint8_t* bottom, uint8_t* pairs) {
    ovk::Store<Mode>(top, block[0]);
    ovk::Store<Mode>(bottom, block[1]);
    ovk::Store<Mode>(pairs,
                     Permute(block[2], [](int i) { return i / 2 + (i % 2 == BlueByte ? 0 : 8); }));
  }
};

// A row of a three-plane 4:1:1 image, 16 pixels at a time: their luma, then the 4 samples of Cb
// and the 4 of Cr in lanes 0..3 and 8..11 of one vector.
struct RowOf411Planes {
  using Sample = uint8_t;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{1, 4}, PlaneShape{1, 4}};

  static Pair<U8x16> Load(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr) {
    return {ovk::Load<U8x16>(luma), JoinLowerHalves(LoadLow<U8x16, 4>(cb), LoadLow<U8x16, 4>(cr))};
  }

  template <StoreMode Mode>
  static void Store(const Pair<U8x16>& pixels, uint8_t* luma, uint8_t* cb, uint8_t* cr) {
    ovk::Store<Mode>(luma, pixels[0]);
    StoreLow<4>(cb, pixels[1]);
    StoreLow<4>(cr, UpperHalf(pixels[1]));
  }
};

// The rows with which pair k of an image's rows is converted.
template <class Pixels, class Byte>
Row<TwoRows<Pixels>, Byte> RowPair(const Image<Pixels, Byte>& image, int k) {
  const Row<Pixels, Byte> top = image[2 * k], bottom = image[2 * k + 1];
  constexpr int Count = PlaneCount<Pixels>;
  const auto plane = [&](auto i) { return i < Count ? top.planes[i] : bottom.planes[i - Count]; };
  return {Generate<2 * Count>(plane), {top.layout}};
}

template <ChromaOrder O, class Byte>
Row<TwoRowsOfPlanes<O>, Byte> RowPair(const Image<LayoutP3<Sampling420, O>, Byte>& image, int k) {
  const auto top = image[2 * k];
  return {{top.planes[0], image[2 * k + 1].planes[0], top.planes[1], top.planes[2]}};
}

template <ChromaOrder O, class Byte>
Row<TwoRowsOfPairs<O>, Byte> RowPair(const Image<LayoutP2<Sampling420, O>, Byte>& image, int k) {
  const auto top = image[2 * k];
  return {{top.planes[0], image[2 * k + 1].planes[0], top.planes[1]}};
}

// The layout of a pair of rows of an image of Layout, and back.
template <class Layout>
using RowPairOf = typename decltype(RowPair(std::declval<const SrcImage<Layout>&>(), 0))::Layout;
template <class Pair>
using ImageOfRowPair = typename Pair::ImageLayout;

// The image kernel of a row-pair kernel, Kernel(SrcRow pair, DstRow pair, width): pair k is rows
// 2k and 2k + 1, top pair first. An odd last row takes no part.
template <auto Kernel>
void EachRowPair(const SrcImage<ImageOfRowPair<typename SourceOf<Kernel>::Layout>>& src,
                 const DstImage<ImageOfRowPair<typename DestinationOf<Kernel>::Layout>>& dst,
                 ImageSize size) {
  for (int k = 0; k < size.height / 2; ++k) Kernel(RowPair(src, k), RowPair(dst, k), size.width);
}

// The row-pair kernel of a 4:2:0 conversion: the columns up to BodyWidth(width) take the body form
// and the others the tail form.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto MapRowPair = MapRow<RowPairOf<From>, RowPairOf<To>, Body, BodyWidth, Tail>;

// The image kernel of the same.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto MapRowPairs = EachRowPair<MapRowPair<From, To, Body, BodyWidth, Tail>>;

}  // namespace ovk::lumachroma
