// The caller's work buffer: 30 rows that hold, as rings, the window rows that are still needed.
#pragma once

#include "ahdpipeline/samples.h"

namespace ovk::ahd {

// The two candidate images: green interpolated along the column, or along the row.
enum Candidate { Vertical = 0, Horizontal = 1 };

enum Colour { Red = 0, Blue = 1 };

// Rows 0 to 9 hold five window rows of green, the vertical candidate's in the even rows. Rows 10 to
// 29 hold four groups of five rows: red of each candidate, blue of each, and the homogeneity map.
// Window row k lives in green entry k mod 5, plane entry (k + 3) mod 4 and map entry k mod 4.
template <class T>
class WorkBuffer {
 public:
  using Map = std::make_signed_t<T>;  // from -4 to 4

  // A 16-bit buffer keeps its rows an even number of bytes apart, whatever step the caller gives.
  WorkBuffer(uint8_t* buffer, int step)
      : origin_(buffer), pitch_(sizeof(T) == 1 ? step : step & ~1) {}

  Samples<T> Green(ptrdiff_t k, Candidate c) const { return At<T>(2 * (k % 5) + c); }

  Samples<T> Plane(ptrdiff_t k, Colour colour, Candidate c) const {
    return At<T>(10 + 5 * ((k + 3) % 4) + 2 * colour + c);
  }

  Samples<Map> MapRow(ptrdiff_t k) const { return At<Map>(14 + 5 * (k % 4)); }

 private:
  template <class E>
  Samples<E> At(ptrdiff_t row) const {
    return {RowAt(origin_, pitch_, row)};
  }

  uint8_t* origin_;
  int pitch_;
};

}  // namespace ovk::ahd
