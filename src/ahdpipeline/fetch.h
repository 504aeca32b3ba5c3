// How the pipeline reads the raw mosaic: directly, or through the mirror at the image's edges.
#pragma once

#include "ahdpipeline/samples.h"

namespace ovk::ahd {

// Reflects an index about the first and the last index, `last`, without repeating the edge sample,
// once; what is still outside (only in images of fewer than 6 samples) is then limited to the
// image, so that no read ever leaves it.
constexpr ptrdiff_t MirrorIndex(ptrdiff_t i, ptrdiff_t last) {
  const ptrdiff_t folded = i < 0 ? -i : i > last ? 2 * last - i : i;
  return folded < 0 ? 0 : folded > last ? last : folded;
}

// Reads a sample as (row, column) of the whole image.
template <class T>
struct DirectFetch {
  static constexpr bool Mirrors = false;

  SourceSamples<T> Row(ptrdiff_t row) const { return {RowAt(origin, step, row)}; }
  static ptrdiff_t Column(ptrdiff_t column) { return column; }

  const uint8_t* origin;
  int step;
};

// The same, with every index outside the image taken from its mirror image inside.
template <class T>
struct MirroredFetch {
  static constexpr bool Mirrors = true;

  SourceSamples<T> Row(ptrdiff_t row) const {
    return {RowAt(origin, step, MirrorIndex(row, lastRow))};
  }
  ptrdiff_t Column(ptrdiff_t column) const { return MirrorIndex(column, lastColumn); }

  const uint8_t* origin;
  int step;
  ptrdiff_t lastColumn;
  ptrdiff_t lastRow;
};

}  // namespace ovk::ahd
