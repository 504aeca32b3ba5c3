// The rows of the band-wise filtered 4:2:0 conversions: luma smoothed by [1 2 1] / 4 and chroma as
// the mean of two neighbouring rows. Each value has a vector form, built from byte averages that
// round up, and a scalar form that truncates; a row takes the first over its leading columns. The
// others go first, so that a few of them can end the row in a whole block, whose leading columns
// the vector form then makes again.
#pragma once

#include "chromalayout/blend.h"
#include "chromalayout/layouts.h"
#include "frame/walk.h"

namespace ovk::chromalayout::band {

// Luma forms of rows a, b, d around b. The edge forms take b as the edge and d as its neighbour.
struct InnerVector {
  U8x16 operator()(U8x16 a, U8x16 b, U8x16 d) const {
    return Average(Average(a, b), Average(b, d));
  }
};
struct InnerFirstBand {
  U8x16 operator()(U8x16 a, U8x16 b, U8x16 d) const { return Average(b, Average(a, d)); }
};
// (a + 2 b + d) >> 2, exactly: halving a + d first loses a bit that the final shift drops anyway.
struct InnerScalar {
  U8x16 operator()(U8x16 a, U8x16 b, U8x16 d) const { return AverageDown(b, AverageDown(a, d)); }
};
struct EdgeVector {
  U8x16 operator()(U8x16, U8x16 e, U8x16 n) const { return Average(e, Average(e, n)); }
};
// (3 e + n) >> 2
struct EdgeScalar {
  U8x16 operator()(U8x16, U8x16 e, U8x16 n) const { return AverageDown(e, AverageDown(e, n)); }
};

// Chroma forms of two rows.
using MeanVector = MeanUp;
using MeanScalar = MeanDown;

// A pair of forms and the columns that take the first.
template <class Vector, class Scalar>
struct Forms {
  int split;
};

template <int Bytes, int Columns = 1>
struct Shape {
  static constexpr std::array Planes{PlaneShape{Bytes, Columns}};
};

using Bytes = Shape<1>;
using ChromaPairsOfPixels = Shape<2, 2>;  // a pair row, addressed by luma pixel
using PackedPixels = Shape<2>;

template <class T>
Row<T, const uint8_t> In(const uint8_t* p) {
  return {{p}};
}
template <class T>
Row<T, uint8_t> Out(uint8_t* p) {
  return {{p}};
}

// A luma row of `width` pixels from rows a, b, d.
template <class Vector, class Scalar>
void LumaRow(Forms<Vector, Scalar> forms, int width, const uint8_t* a, const uint8_t* b,
             const uint8_t* d, uint8_t* out) {
  const auto run = [&](auto form, Columns columns) {
    const auto step = [form](Row<Bytes, const uint8_t> x, Row<Bytes, const uint8_t> y,
                             Row<Bytes, const uint8_t> z, Row<Bytes, uint8_t> o) {
      Store(o.planes[0],
            form(Load<U8x16>(x.planes[0]), Load<U8x16>(y.planes[0]), Load<U8x16>(z.planes[0])));
    };
    ForEachBlock<16, OverlappedEnd>(columns, step, In<Bytes>(a), In<Bytes>(b), In<Bytes>(d),
                                    Out<Bytes>(out));
  };
  run(Scalar{}, {forms.split, width, 0});
  run(Vector{}, {0, forms.split});
}

// A row of `samples` Cb and Cr samples from two rows of pairs.
template <class Vector, class Scalar>
void ChromaRow(Forms<Vector, Scalar> forms, int samples, const uint8_t* p, const uint8_t* q,
               uint8_t* cb, uint8_t* cr) {
  const auto run = [&](auto mean, Columns columns) {
    using Pairs = Shape<2>;
    const auto step = [mean](Row<Pairs, const uint8_t> x, Row<Pairs, const uint8_t> y,
                             Row<Bytes, uint8_t> u, Row<Bytes, uint8_t> v) {
      const Pair<U8x16> one = LoadAll<U8x16, 2>(x.planes[0]), two = LoadAll<U8x16, 2>(y.planes[0]);
      const Pair<U8x16> split = Unzip(mean(one[0], two[0]), mean(one[1], two[1]));
      Store(u.planes[0], split[0]);
      Store(v.planes[0], split[1]);
    };
    ForEachBlock<16, OverlappedEnd>(columns, step, In<Pairs>(p), In<Pairs>(q), Out<Bytes>(cb),
                                    Out<Bytes>(cr));
  };
  run(Scalar{}, {forms.split, samples, 0});
  run(Vector{}, {0, forms.split});
}

// A packed Y0 Cb Y1 Cr row of `width` pixels: luma from rows a, b, d, chroma from pair rows p, q.
// One split serves both, in pixels.
template <class LumaVector, class LumaScalar, class ChromaVector, class ChromaScalar>
void PackedRow(int split, int width, const uint8_t* a, const uint8_t* b, const uint8_t* d,
               const uint8_t* p, const uint8_t* q, uint8_t* out) {
  const auto run = [&](auto luma, auto mean, Columns columns) {
    using InBytes = Row<Bytes, const uint8_t>;
    using InPairs = Row<ChromaPairsOfPixels, const uint8_t>;
    const auto step = [luma, mean](InBytes x, InBytes y, InBytes z, InPairs s, InPairs t,
                                   Row<PackedPixels, uint8_t> o) {
      const U8x16 l =
          luma(Load<U8x16>(x.planes[0]), Load<U8x16>(y.planes[0]), Load<U8x16>(z.planes[0]));
      StoreAll(o.planes[0], Zip(l, mean(Load<U8x16>(s.planes[0]), Load<U8x16>(t.planes[0]))));
    };
    ForEachBlock<16, OverlappedEnd>(columns, step, In<Bytes>(a), In<Bytes>(b), In<Bytes>(d),
                                    In<ChromaPairsOfPixels>(p), In<ChromaPairsOfPixels>(q),
                                    Out<PackedPixels>(out));
  };
  run(LumaScalar{}, ChromaScalar{}, {split, width, 0});
  run(LumaVector{}, ChromaVector{}, {0, split});
}

}  // namespace ovk::chromalayout::band
