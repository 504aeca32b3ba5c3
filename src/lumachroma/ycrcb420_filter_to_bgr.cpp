// YCrCb 4:2:0 to BGR with alpha, with chroma interpolated between neighbouring samples.

#include "frame/convert.h"
#include "frame/exports.h"
#include "lumachroma/block_decode_forms.h"
#include "lumachroma/pixel_layouts.h"
#include "lumachroma/row_pairs.h"

namespace ovk {
namespace {

using namespace lumachroma;

// Both truncate, so white comes out as 254. The body floors each product, the tail (F12 made Q16)
// only the sum.
using TruncatedF12 = DecodeScaled<CoefSet601::InverseF12, 12, Finish::Truncate>;
using TruncatedQ12 = DecodeQ16<CoefSet601::InverseF12AsQ16, TruncateEach>;

// Rows 2k and 2k + 1 with chroma for each pixel: the left one of a pair takes its sample, the right
// one the mean of that sample and the next, rounded up. The planes are those of TwoRowsOfPlanes,
// and the same chroma rows from their second sample on.
struct Interpolated {
  using Sample = uint8_t;
  static constexpr std::array Planes{PlaneShape{1},    PlaneShape{1},    PlaneShape{1, 2},
                                     PlaneShape{1, 2}, PlaneShape{1, 2}, PlaneShape{1, 2}};

  static Quad<U8x16> Load(const uint8_t* top, const uint8_t* bottom, const uint8_t* cr,
                          const uint8_t* cb, const uint8_t* nextCr, const uint8_t* nextCb) {
    const auto pixels = [](const uint8_t* samples, const uint8_t* next) {
      const U8x16 here = LoadLow<U8x16, 8>(samples);
      return ZipLow(here, Average(here, LoadLow<U8x16, 8>(next)));
    };
    return {ovk::Load<U8x16>(top), ovk::Load<U8x16>(bottom), pixels(cb, nextCb),
            pixels(cr, nextCr)};
  }
};

template <class Form>
struct EachPixel {
  Pair<Triple<U8x16>> operator()(const Quad<U8x16>& rows) const {
    return DecodeTwoRows<Form>(rows[0], rows[1], rows[2], rows[3]);
  }
};

// The body takes groups of 8 samples that end before the last one; the last takes its own sample
// for both of its pixels.
template <class Pixels>
void FilteredRowPairs(const SrcImage<CrCbPlanes420>& src, const DstImage<Pixels>& dst,
                      ImageSize size) {
  const int body = 2 * ((size.width / 2 - 1) & ~7), last = size.width - 2;
  for (int k = 0; k < size.height / 2; ++k) {
    const SrcRow<TwoRowsOfPlanes<ChromaOrder::CrCb>> plain = RowPair(src, k);
    const auto [top, bottom, cr, cb] = plain.planes;
    const SrcRow<Interpolated> filtered{{top, bottom, cr, cb, cr + 1, cb + 1}};
    const auto out = RowPair(dst, k);
    MapColumns(EachPixel<TruncatedF12>{}, filtered, out, {0, body});
    MapColumns(EachPixel<TruncatedQ12>{}, filtered, out, {body, last});
    MapColumns(Decode420<TruncatedQ12>{}, plain, out, {last, size.width});
  }
}

constexpr auto YCrCb420ToBgrFilterP3C4Image = FilteredRowPairs<Bgr4SetAlpha>;

}  // namespace

Status OVK_CALL ovkiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3],
                                                  uint8_t* dst, int dstStep, ImageSize roiSize,
                                                  uint8_t alpha) {
  return ConvertImage<YCrCb420ToBgrFilterP3C4Image, WholeBlocksOf420PlanesAfterSize>(
      {src, srcStep}, {dst, dstStep, alpha}, roiSize);
}

}  // namespace ovk
