// The Bayer mosaic of the interpolating conversion: which colour each pixel sees.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ahdpipeline/samples.h"
#include "ovkcc/types.h"

namespace ovk::cfa {

enum class Site { Red, Green, Blue };

// By BayerGrid, then the parity of the row and of the column in the whole image.
constexpr Site SiteAt(BayerGrid grid, ptrdiff_t row, ptrdiff_t column) {
  using enum Site;
  constexpr Site Patterns[4][2][2] = {{{Blue, Green}, {Green, Red}},
                                      {{Red, Green}, {Green, Blue}},
                                      {{Green, Blue}, {Red, Green}},
                                      {{Green, Red}, {Blue, Green}}};
  return Patterns[grid][row & 1][column & 1];
}

// A rectangle of the image, inside it and not empty.
struct Region {
  ptrdiff_t x, y, width, height;
};

// Rounded to nearest, halves up; four samples are summed before the shift.
constexpr int Average(int a, int b) { return (a + b + 1) >> 1; }
constexpr int Average(int a, int b, int c, int d) { return (a + b + c + d + 2) >> 2; }

// A single-channel source or a three-channel destination. Their 16-bit forms count the caller's
// steps in whole samples: an odd byte step loses its remainder.
template <class T, class Byte>
struct Plane {
  Plane(Byte* samples, int bytes)
      : origin(samples), step(sizeof(T) == 1 ? bytes : (bytes >> 1) * int{sizeof(T)}) {}

  ahd::Samples<T, Byte> Row(ptrdiff_t row) const { return {ahd::RowAt(origin, step, row)}; }

  Byte* origin;
  int step;  // bytes
};

template <class T>
using Source = Plane<T, const uint8_t>;
template <class T>
using Destination = Plane<T, uint8_t>;

// Writes R, G, B of output pixel `column` of a row, where the row's own colour and the other one
// are `own` and `other`.
template <class T>
void StorePixel(ahd::Samples<T> out, ptrdiff_t column, bool redRow, int own, int green, int other) {
  out.Set(3 * column, static_cast<T>(redRow ? own : other));
  out.Set(3 * column + 1, static_cast<T>(green));
  out.Set(3 * column + 2, static_cast<T>(redRow ? other : own));
}

}  // namespace ovk::cfa
