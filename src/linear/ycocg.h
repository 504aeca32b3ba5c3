// What the YCoCg conversions share: their layouts, checks and row kernels.
#pragma once

#include "frame/convert.h"
#include "frame/walk.h"
#include "linear/pixel_layouts.h"
#include "linear/ycocg_forms.h"

namespace ovk::linear {

// Interleaved images: the colour side is stored B, G, R, except in the 8-bit plain pair. A C4
// source's fourth channel takes no part; a C4 destination receives the caller's alpha.
template <class T>
using Bgr3 = Reversed<C3<T>>;
template <class T>
using Bgr4 = Reversed<AC4<T>>;
template <class T>
using Bgr4SetAlpha = Reversed<C4Filled<T>>;

// Y, Co and Cg planes, with one step. Where the other side has samples half their size, a load or
// store moves two vectors per plane.
template <class T>
using YCoCgPlanes = P3<T>;
template <class T>
using WideYCoCgPlanes = Multiple<P3<T>, 2>;

// 32-bit planes and 16-bit pixels move 16 pixels at a time: a whole line of each plane.
using Planes32 = Multiple<P3<int32_t>, 4>;
template <class Layout>
using Pixels16 = Multiple<Layout, 2>;
template <class Transform>
using To32 = WidenedTwice<Widening<Transform>>;
template <class Transform, bool Wide>
using From32 = NarrowedTwice<ToWords<Transform, Wide>>;

// Some of these test no size: a width or height below 1 then converts nothing, with StatusOk.
constexpr Checks SizeTested{};
constexpr Checks SizeUntested{.minSize = {Untested, Untested}};

// Rows with 32-bit planes whose four row addresses are multiples of 16, and whose width is a
// multiple of 8, are written past the cache, to their last pixel. Returns whether the row was.
template <class Form, class From, class To>
bool StreamedRow(SrcRow<From> src, DstRow<To> dst, int width) {
  if (width % 8 == 0 && src.IsAligned() && dst.IsAligned()) {
    return MapColumns<StreamedThroughout>(Form{}, src, dst, {0, width});
  }
  return MapColumns(Form{}, src, dst, {0, width});
}

template <class Form, class From, class To>
void StreamedImage(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size) {
  EachRow<StreamedRow<Form, From, To>>(src, dst, size);
}

template <class Form, Checks Rules, class From, class To>
Status YCoCgImage(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size) {
  if constexpr (sizeof(typename From::Sample) == 4 || sizeof(typename To::Sample) == 4) {
    return ConvertImage<StreamedImage<Form, From, To>, Rules>(src, dst, size);
  } else {
    return ConvertRows<MapRow<From, To, Form>, Rules>(src, dst, size);
  }
}

}  // namespace ovk::linear
