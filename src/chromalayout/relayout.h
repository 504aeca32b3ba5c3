// One kernel for every conversion between layouts and samplings that only moves bytes: each output
// byte is a copy of one input byte.
//
// Output row y takes the luma of source row y and the chroma of the source rows that serve it.
// Where the destination has fewer chroma rows, a chroma row is written on the first of its rows,
// from that row's source chroma alone. Across a row, chroma samples are kept (every other one, from
// the source row's place in its pair), doubled, or taken in turns from two rows.
#pragma once

#include "chromalayout/blend.h"
#include "chromalayout/copy.h"
#include "chromalayout/layouts.h"
#include "chromalayout/streaming.h"
#include "frame/walk.h"

namespace ovk::chromalayout {

namespace detail {

template <class Geometry, class Chroma, class Byte>
Image<Chroma, Byte> ChromaOf(const Image<WithLuma<Geometry, Chroma>, Byte>& image) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    return image.template Pick<Chroma, (I + 1)...>();
  }
  (std::make_index_sequence<PlaneCount<Chroma>>{});
}

template <class Layout>
inline constexpr bool HasLumaPlane = false;
template <class Geometry, class Chroma>
inline constexpr bool HasLumaPlane<WithLuma<Geometry, Chroma>> = true;

// From a sampling of 2 columns a chroma sample to one of 4: the samples of one parity.
template <int Parity>
struct KeepEveryOther {
  Pixels operator()(Pixels p) const {
    return {p.luma, Unzip(p.cb, p.cb)[Parity], Unzip(p.cr, p.cr)[Parity]};
  }
};

struct Double {
  Pixels operator()(Pixels p) const { return {p.luma, ZipLow(p.cb, p.cb), ZipLow(p.cr, p.cr)}; }
};

struct Same {
  Pixels operator()(Pixels p) const { return p; }
};

// `apart` says whether the images lie apart (see ImagesApart).
template <StorePlan Plan, class From, class To, class Form>
bool MapRow(SrcRow<From> src, DstRow<To> dst, int width, bool apart, Form form) {
  const auto step = [form]<StoreMode Mode>(SrcRow<From> in, DstRow<To> out) {
    out.template Store<Mode>(form(in.Load()));
  };
  return ForEachBlock<BlockPixels, ColumnWise(Plan)>({0, width, 0, apart}, step, src, dst);
}

// A row of chroma at 2 columns a sample from two rows at 4, in turns.
template <class From, class To>
void MergeRows(SrcRow<From> upper, SrcRow<From> lower, DstRow<To> dst, int width) {
  const auto step = [](SrcRow<From> a, SrcRow<From> b, DstRow<To> out) {
    const Pixels p = a.Load(), q = b.Load();
    out.Store(Pixels{p.luma, ZipLow(p.cb, q.cb), ZipLow(p.cr, q.cr)});
  };
  ForEachBlock<BlockPixels, OverlappedEnd>({0, width}, step, upper, lower, dst);
}

template <StorePlan Plan, class From, class To>
void RelayoutRows(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size) {
  constexpr ImageSize In = From::Sampling, Out = To::Sampling;
  static_assert(In.width == Out.width || In.height == 1 || Out.height == 1);
  const bool apart = ImagesApart(size, src, dst);
  bool streamed = false;
  for (int y = 0; y < size.height; ++y) {
    if (y % Out.height != 0) {
      // The row has no chroma of its own; a packed source still has its luma to give.
      if constexpr (HasLumaPlane<To>) {
        streamed |=
            MapRow<Plan>(src[y], dst.template Pick<LumaPlane, 0>()[y], size.width, apart, Same{});
      }
      continue;
    }
    if constexpr (In.width == Out.width) {
      streamed |= MapRow<Plan>(src[y], dst[y], size.width, apart, Same{});
    } else if constexpr (In.width < Out.width) {
      streamed |= y % In.height == 0
                      ? MapRow<Plan>(src[y], dst[y], size.width, apart, KeepEveryOther<0>{})
                      : MapRow<Plan>(src[y], dst[y], size.width, apart, KeepEveryOther<1>{});
    } else if constexpr (Out.height > In.height) {
      MergeRows(src[y], src[y + 1], dst[y], size.width);
    } else {
      streamed |= MapRow<Plan>(src[y], dst[y], size.width, apart, Double{});
    }
  }
  if (streamed) StoreFence();
}

template <class From, class To>
void CopyLuma(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size, bool stream) {
  for (int y = 0; y < size.height; ++y) {
    CopyRowStreaming(RowAt(src.plane(0), y), RowAt(dst.plane(0), y), size.width, stream);
  }
}

}  // namespace detail

// Image kernel. Where both images have a luma plane it is copied row by row, and only the chroma
// goes through the blocks.
template <class From, class To, StreamRule Rule = StreamRule::Never>
void Relayout(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size) {
  const Streaming streaming = Decide<Rule>(src, dst, size);
  const auto run = [&](const auto& in, const auto& out) {
    if (streaming.stores) {
      detail::RelayoutRows<StreamedStores<Rule>>(in, out, size);
    } else {
      detail::RelayoutRows<CachedStores>(in, out, size);
    }
  };
  if constexpr (detail::HasLumaPlane<From> && detail::HasLumaPlane<To>) {
    detail::CopyLuma(src, dst, size, streaming.luma);
    run(detail::ChromaOf(src), detail::ChromaOf(dst));
  } else {
    run(src, dst);
  }
}

// The kernel of one conversion.
template <class From, class To, StreamRule Rule = StreamRule::Never>
constexpr auto Kernel = Relayout<From, To, Rule>;

}  // namespace ovk::chromalayout
