// The caller's work buffer: 30 rows that hold, as rings, the window rows that are still needed.
#pragma once

#include "ahdpipeline/samples.h"

namespace ovk::ahd {

// The two candidate images: green interpolated along the column, or along the row.
enum Candidate { AhdCandidateV = 0, AhdCandidateH = 1 };

enum Colour { Red = 0, Blue = 1 };

// One value per pixel: the homogeneous neighbours of the horizontal candidate less those of the
// vertical one, from -4 to 4, in a signed element of the sample's size.
template <class T>
using AhdHomogeneityMap = std::make_signed_t<T>;

// A ring of buffer rows: entry j is row `first` + j x `spacing`.
struct Ring {
  int first, spacing;
};

// Rows 0 to 9 hold five window rows of green, the vertical candidate's in the even rows. Rows 10 to
// 29 hold four groups of five rows: red of each candidate, blue of each, and the homogeneity map.
constexpr Ring AhdGreenRingV{0, 2}, AhdGreenRingH{1, 2};
constexpr Ring AhdRedRingV{10, 5}, AhdRedRingH{11, 5}, AhdBlueRingV{12, 5}, AhdBlueRingH{13, 5};
constexpr Ring AhdMapRing{14, 5};

// Window row k lives in green entry k mod 5, plane entry (k + 3) mod 4 and map entry k mod 4.
template <class T>
class AhdWorkBuffer {
 public:
  using Map = AhdHomogeneityMap<T>;

  // A 16-bit buffer keeps its rows an even number of bytes apart, whatever step the caller gives.
  AhdWorkBuffer(uint8_t* buffer, int step)
      : origin_(buffer), pitch_(sizeof(T) == 1 ? step : step & ~1) {}

  Samples<T> Green(ptrdiff_t k, Candidate c) const {
    return At<T>(c == AhdCandidateV ? AhdGreenRingV : AhdGreenRingH, k % 5);
  }

  Samples<T> Plane(ptrdiff_t k, Colour colour, Candidate c) const {
    const Ring red = c == AhdCandidateV ? AhdRedRingV : AhdRedRingH;
    const Ring blue = c == AhdCandidateV ? AhdBlueRingV : AhdBlueRingH;
    return At<T>(colour == Red ? red : blue, (k + 3) % 4);
  }

  Samples<Map> MapRow(ptrdiff_t k) const { return At<Map>(AhdMapRing, k % 4); }

 private:
  template <class E>
  Samples<E> At(Ring ring, ptrdiff_t entry) const {
    return {RowAt(origin_, pitch_, ring.first + entry * ring.spacing)};
  }

  uint8_t* origin_;
  int pitch_;
};

}  // namespace ovk::ahd
