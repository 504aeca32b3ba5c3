// AHD demosaicing of one rectangle: the four stages over its window, streamed from the top down
// through the caller's work buffer.
#pragma once

#include "ahdpipeline/candidates.h"
#include "ahdpipeline/map_row.h"
#include "ahdpipeline/select.h"

namespace ovk::ahd {

// When window row k comes in, its green is formed, then the colours of row k - 1, the map of row
// k - 2 and the output of row k - 3, each where it exists: a row's stages only read rows whose
// earlier stages are complete, and the rings keep every row until its last reader is done.
// `Origin` is the phase of the rectangle's first pixel.
template <class T, AhdPhase Origin, class Fetch>
void Demosaic(const Fetch& fetch, Rect rect, uint8_t* dst, int dstStep, uint8_t* buffer,
              int bufferStep) {
  constexpr AhdPhase Even =
      PhaseBelow(PhaseRight(Origin));  // of window row 0, 3 rows and columns up
  constexpr RowSites EvenRow = RowSites::Of(Even), OddRow = RowSites::Of(PhaseBelow(Even));
  const AhdWorkBuffer<T> work(buffer, bufferStep);

  for (ptrdiff_t k = 0; k < rect.height + 2 * AhdApron; ++k) {
    const bool odd = (k & 1) != 0;
    odd ? AhdGreenStage<T, OddRow>(fetch, rect, work, k)
        : AhdGreenStage<T, EvenRow>(fetch, rect, work, k);
    if (k >= 2)
      odd ? AhdColourStage<T, EvenRow>(rect, work, k - 1)
          : AhdColourStage<T, OddRow>(rect, work, k - 1);
    if (k >= 4) AhdHomogeneityStage<T>(rect, work, k - 2);
    if (k >= 6) AhdSelectStage<T>(rect, work, k - 3, RowAt(dst, dstStep, k - 6));
  }
}

}  // namespace ovk::ahd
