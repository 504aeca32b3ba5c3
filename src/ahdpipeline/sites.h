// Where the colours of the mosaic lie, as the pipeline sees them.
#pragma once

#include <cstddef>

#include "ahdpipeline/work_buffer.h"

namespace ovk::ahd {

// The 2 x 2 pattern that starts at a pixel, top row first. One column to the right is the code
// exclusive-or 3; one row down flips its lowest bit.
enum AhdPhase { Rggb = 0, Gbrg = 1, Bggr = 2, Grbg = 3 };

constexpr AhdPhase PhaseRight(AhdPhase p) { return static_cast<AhdPhase>(p ^ 3); }
constexpr AhdPhase PhaseBelow(AhdPhase p) { return static_cast<AhdPhase>(p ^ 1); }

// One row of the mosaic: green alternates with the row's own colour, which comes first or second.
struct RowSites {
  Colour colour;
  bool colourFirst;

  static constexpr RowSites Of(AhdPhase p) {
    return {p == Rggb || p == Grbg ? Red : Blue, p == Rggb || p == Bggr};
  }

  constexpr Colour Other() const { return colour == Red ? Blue : Red; }
};

// The output rectangle, in coordinates of the whole image. The window that the pipeline works on
// reaches 3 samples further on every side; its element i of row k is column x - 3 + i of row
// y - 3 + k.
struct Rect {
  ptrdiff_t x, y, width, height;
};

constexpr int AhdApron = 3;

}  // namespace ovk::ahd
