// Two-plane 4:2:0 to packed 4:2:2 or three-plane 4:2:0, smoothed vertically, in bands. A band reads
// up to three luma rows and one chroma row above itself, and writes the rows that the band above
// left pending; it leaves its own last two luma rows and last chroma row to the band below.

#include <optional>

#include "chromalayout/band_filter.h"
#include "chromalayout/checks.h"
#include "chromalayout/layouts.h"
#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/layouts.h"

namespace ovk {
namespace {

using namespace chromalayout;
using namespace chromalayout::band;

// The rows of a band, numbered from its first; those above it have negative numbers.
template <class Byte>
struct Rows {
  Byte* origin;
  int64_t step;
  Byte* operator()(int row) const { return origin + row * step; }
};

struct Source {
  Rows<const uint8_t> luma, chroma;
};

enum class Part { First, Middle, Last, Whole };

// Which band a FilterLayout selects: a single bit, or all three for the whole image.
constexpr std::optional<Part> PartOf(FilterLayout layout) {
  constexpr int All = FilterLayoutWhole;
  if (layout == FilterLayoutFirst) return Part::First;
  if (layout == FilterLayoutMiddle) return Part::Middle;
  if (layout == FilterLayoutLast) return Part::Last;
  if ((layout & All) == All) return Part::Whole;
  return std::nullopt;
}

// Packed destinations.

void PackedRows(const Source& s, Rows<uint8_t> out, ImageSize size, int first, int end) {
  const int split = size.width - size.width % 32;
  for (int r = first; r < end; ++r) {
    const int m = r >> 1;  // rows -2 and -1 belong to chroma row -1
    PackedRow<InnerVector, InnerScalar, MeanVector, MeanScalar>(
        split, size.width, s.luma(r - 1), s.luma(r), s.luma(r + 1), s.chroma(m), s.chroma(m + 1),
        out(r));
  }
}

// The edge rows take the mean of chroma rows m and m + 1, with vector forms up to `split`.
template <class LumaVector, class LumaScalar>
void PackedEdgeRow(const Source& s, Rows<uint8_t> out, ImageSize size, int split, int r, int above,
                   int below, int m) {
  PackedRow<LumaVector, LumaScalar, MeanVector, MeanScalar>(split, size.width, s.luma(above),
                                                            s.luma(r), s.luma(below), s.chroma(m),
                                                            s.chroma(m + 1), out(r));
}

template <Part P>
void PackedBand(const Source& s, Rows<uint8_t> out, ImageSize size) {
  const int h = size.height, lastChroma = h / 2 - 2, eights = size.width - size.width % 8;
  if constexpr (P == Part::First) {
    PackedEdgeRow<EdgeVector, EdgeScalar>(s, out, size, eights, 0, 1, 1, 0);
    PackedEdgeRow<InnerVector, InnerScalar>(s, out, size, eights, 1, 0, 2, 0);
    PackedRows(s, out, size, 2, h - 2);
  } else if constexpr (P == Part::Middle) {
    PackedRows(s, out, size, -2, h - 2);
  } else if constexpr (P == Part::Last) {
    PackedRows(s, out, size, -2, h - 2);
    PackedEdgeRow<InnerVector, InnerScalar>(s, out, size, eights, h - 2, h - 3, h - 1, lastChroma);
    PackedEdgeRow<EdgeVector, EdgeScalar>(s, out, size, eights, h - 1, h - 2, h - 2, lastChroma);
  } else if (h == 2) {
    PackedRow<EdgeScalar, EdgeScalar, MeanScalar, MeanScalar>(
        0, size.width, s.luma(1), s.luma(0), s.luma(1), s.chroma(0), s.chroma(0), out(0));
    PackedRow<EdgeScalar, EdgeScalar, MeanScalar, MeanScalar>(
        0, size.width, s.luma(0), s.luma(1), s.luma(0), s.chroma(0), s.chroma(0), out(1));
  } else {
    PackedEdgeRow<EdgeScalar, EdgeScalar>(s, out, size, 0, 0, 1, 1, 0);
    PackedEdgeRow<InnerScalar, InnerScalar>(s, out, size, 0, 1, 0, 2, 0);
    PackedRows(s, out, size, 2, h - 2);
    PackedEdgeRow<InnerScalar, InnerScalar>(s, out, size, 0, h - 2, h - 3, h - 1, lastChroma);
    PackedEdgeRow<EdgeScalar, EdgeScalar>(s, out, size, 0, h - 1, h - 2, h - 2, lastChroma);
  }
}

// The packed band kernels. The edge kernel serves the first band and the last.
template <Part Edge>
constexpr auto BandFilterEdgeC2 = PackedBand<Edge>;
constexpr auto BandFilterInnerC2 = PackedBand<Part::Middle>;
constexpr auto BandFilterWholeC2 = PackedBand<Part::Whole>;

// Three-plane destinations.

struct PlanarOut {
  Rows<uint8_t> luma, cb, cr;
};

template <class Vector, class Scalar>
void LumaRows(Forms<Vector, Scalar> forms, const Source& s, const PlanarOut& out, int width,
              int first, int end) {
  for (int r = first; r < end; ++r) {
    LumaRow(forms, width, s.luma(r - 1), s.luma(r), s.luma(r + 1), out.luma(r));
  }
}

// Chroma row m is the mean of source rows m and m + 1, or for the last row of rows m - 1 and m.
template <class Vector, class Scalar>
void ChromaRows(Forms<Vector, Scalar> forms, const Source& s, const PlanarOut& out, int width,
                int first, int end, int last = INT_MAX) {
  for (int m = first; m < end; ++m) {
    const int p = m == last ? m - 1 : m;
    ChromaRow(forms, width / 2, s.chroma(p), s.chroma(p + 1), out.cb(m), out.cr(m));
  }
}

// An aligned band has whole blocks of 64 pixels, so that its rows take the vector forms throughout.
template <Part P, bool Aligned>
void PlanarBand(const Source& s, const PlanarOut& out, ImageSize size) {
  const int w = size.width, h = size.height, chromaRows = h / 2;
  const int lumaSplit = w - w % 16, chromaSplit = w / 2 - w / 2 % 16;
  const Forms<InnerVector, InnerScalar> inner{lumaSplit};
  const Forms<MeanVector, MeanScalar> mean{chromaSplit};
  const Forms<EdgeScalar, EdgeScalar> edgeScalar{0};
  const Forms<MeanScalar, MeanScalar> meanScalar{0};
  if constexpr (P == Part::First) {
    LumaRow(Forms<EdgeVector, EdgeScalar>{lumaSplit}, w, s.luma(1), s.luma(0), s.luma(1),
            out.luma(0));
    if constexpr (Aligned) {
      LumaRows(inner, s, out, w, 1, h - 2);
    } else {
      LumaRows(Forms<InnerFirstBand, InnerScalar>{lumaSplit}, s, out, w, 1, h - 2);
    }
    ChromaRows(mean, s, out, w, 0, chromaRows - 1);
  } else if constexpr (P == Part::Middle) {
    LumaRows(inner, s, out, w, -2, h - 2);
    ChromaRows(mean, s, out, w, -1, chromaRows - 1);
  } else if constexpr (P == Part::Last) {
    // The unaligned kernel takes the scalar forms alone.
    const int split = Aligned ? w : 0, chromaEnd = Aligned ? w / 2 : 0;
    LumaRows(Forms<InnerVector, InnerScalar>{split}, s, out, w, -2, h - 1);
    LumaRow(Forms<EdgeVector, EdgeScalar>{split}, w, s.luma(h - 2), s.luma(h - 1), s.luma(h - 2),
            out.luma(h - 1));
    ChromaRows(Forms<MeanVector, MeanScalar>{chromaEnd}, s, out, w, -1, chromaRows, chromaRows - 1);
  } else if (h == 2) {
    LumaRow(edgeScalar, w, s.luma(1), s.luma(0), s.luma(1), out.luma(0));
    LumaRow(edgeScalar, w, s.luma(0), s.luma(1), s.luma(0), out.luma(1));
    ChromaRow(meanScalar, w / 2, s.chroma(0), s.chroma(0), out.cb(0), out.cr(0));
  } else {
    LumaRow(edgeScalar, w, s.luma(1), s.luma(0), s.luma(1), out.luma(0));
    LumaRows(inner, s, out, w, 1, h - 1);
    LumaRow(edgeScalar, w, s.luma(h - 2), s.luma(h - 1), s.luma(h - 2), out.luma(h - 1));
    ChromaRows(mean, s, out, w, 0, chromaRows - 1);
    ChromaRows(meanScalar, s, out, w, chromaRows - 1, chromaRows, chromaRows - 1);
  }
}

// The three-plane band kernels. One whole-image kernel serves both paths.
constexpr auto BandFilterFirstP3 = PlanarBand<Part::First, false>;
constexpr auto BandFilterFirstP3Aligned = PlanarBand<Part::First, true>;
constexpr auto BandFilterInnerP3 = PlanarBand<Part::Middle, false>;
constexpr auto BandFilterInnerP3Aligned = PlanarBand<Part::Middle, true>;
constexpr auto BandFilterLastP3 = PlanarBand<Part::Last, false>;
constexpr auto BandFilterLastP3Aligned = PlanarBand<Part::Last, true>;
constexpr auto BandFilterWholeP3 = PlanarBand<Part::Whole, false>;

// The aligned three-plane kernels, which take whole rows in the vector forms.
bool TakesAlignedPath(const Source& s, const PlanarOut& out, ImageSize size) {
  const bool stepsOf32 = (s.chroma.step | out.luma.step | out.cb.step | out.cr.step) % 32 == 0;
  return size.width % 64 == 0 && size.height % 16 == 0 && stepsOf32 &&
         AllAligned(s.luma.step, s.luma.origin, s.chroma.origin, out.luma.origin, out.cb.origin,
                    out.cr.origin);
}

// The packed destination as an image of one plane, for the checks.
struct PackedRows422 {
  static constexpr std::array Planes{PlaneShape{2}};
};

Source BandSource(const SrcImage<Pairs420>& src) {
  return {{src.plane(0).origin, src.plane(0).step}, {src.plane(1).origin, src.plane(1).step}};
}

void ToPacked(const SrcImage<Pairs420>& src, const DstImage<PackedRows422>& dst, ImageSize size,
              Part part) {
  if (part == Part::First && size.height < 4) return;  // both rows are the next band's
  constexpr std::array Kernels{BandFilterEdgeC2<Part::First>, BandFilterInnerC2,
                               BandFilterEdgeC2<Part::Last>, BandFilterWholeC2};
  Kernels[static_cast<int>(part)](BandSource(src), {dst.plane(0).origin, dst.plane(0).step}, size);
}

void ToPlanes(const SrcImage<Pairs420>& src, const DstImage<P3<uint8_t>>& dst, ImageSize size,
              Part part) {
  if (part == Part::First && size.height < 4) return;
  const Source in = BandSource(src);
  const auto rows = [&](int i) { return Rows<uint8_t>{dst.plane(i).origin, dst.plane(i).step}; };
  const PlanarOut out{rows(0), rows(1), rows(2)};
  constexpr std::array Unaligned{BandFilterFirstP3, BandFilterInnerP3, BandFilterLastP3,
                                 BandFilterWholeP3};
  constexpr std::array Aligned{BandFilterFirstP3Aligned, BandFilterInnerP3Aligned,
                               BandFilterLastP3Aligned, BandFilterWholeP3};
  const auto& kernels = TakesAlignedPath(in, out, size) ? Aligned : Unaligned;
  kernels[static_cast<int>(part)](in, out, size);
}

constexpr Checks Bands = Rounding({2, 2}, {2, 2});

// A layout that selects no band is refused once everything else has passed.
template <auto Kernel>
Status ConvertBand(const SourceOf<Kernel>& src, const DestinationOf<Kernel>& dst, ImageSize size,
                   FilterLayout layout) {
  const std::optional<Part> part = PartOf(layout);
  if (part.has_value()) return ConvertImage<Kernel, Bands>(src, dst, size, *part);
  const Status status = CheckArguments(Bands, src.Faults(), dst.Faults(), size);
  return IsError(status) ? status : StatusBadArgument;
}

}  // namespace

Status OVK_CALL ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* dst, int dstStep, ImageSize roiSize,
                                                       FilterLayout layout) {
  return ConvertBand<ToPacked>({srcY, srcYStep, srcCbCr, srcCbCrStep}, {dst, dstStep}, roiSize,
                               layout);
}

// Writes Cb into plane 1 and Cr into plane 2, as the YCbCr order has them.
Status OVK_CALL ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                       const uint8_t* srcCbCr, int srcCbCrStep,
                                                       uint8_t* const dst[3], const int dstStep[3],
                                                       ImageSize roiSize, FilterLayout layout) {
  const SourceOf<ToPlanes> in{srcY, srcYStep, srcCbCr, srcCbCrStep};
  const DestinationOf<ToPlanes> out{dst, dstStep};
  if (const Status status = CheckSizeBeforePlanes(in.Faults(), out.Faults(), roiSize); status) {
    return status;
  }
  return ConvertBand<ToPlanes>(in, out, roiSize, layout);
}

}  // namespace ovk
