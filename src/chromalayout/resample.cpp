// Out of 4:2:0 and 4:1:1 without filtering: chroma rows serve both image rows of their pair, 4:2:0
// and 4:1:1 trade samples between rows, and 4:1:1 samples are doubled for 4:2:2.

#include "chromalayout/checks.h"
#include "chromalayout/relayout.h"
#include "frame/convert.h"
#include "frame/exports.h"

namespace ovk {
namespace {

using namespace chromalayout;
using enum ChromaOrder;
using enum StreamRule;

// A kernel that serves a YCbCr and a YCrCb export takes the order of the chroma planes that the
// names differ in.
constexpr auto Up420P2C2 = Kernel<Pairs420, PackedYCbCr422>;
// The destination is packed, so luma and chroma are loaded together and woven in one pass. Image
// row y takes luma row y and the chroma row of its pair: rows 0 and 1 use chroma row 0, rows 2 and
// 3 use chroma row 1. Across a row nothing is resampled, as both samplings have 2 columns a
// sample.
constexpr auto Up420P2C2CbYCr = Kernel<Pairs420, PackedCbYCr422>;
// With a luma plane on both sides the luma is copied first. Each row of pairs is then split and
// written twice, so chroma rows c0 and c1 fill the destination rows c0, c0, c1, c1.
constexpr auto Up420P2P3 = Kernel<Pairs420, Planes422>;
// Source tells which channel lies in plane 1 of the source. The destination stays CbCr, so with
// CrCb planes 1 and 2 trade places on the way.
template <ChromaOrder Source>
constexpr auto Up420P3 = Kernel<Planes3<Sampling420, Source>, Planes422>;
constexpr auto UpYCrCb420P3C2 = Kernel<Planes3<Sampling420, CrCb>, PackedYCbCr422>;
// Handles rows as the kernel above does; the byte order and the rule passed to Decide are what
// differ.
constexpr auto UpYCrCb420P3C2CbYCr = Kernel<Planes3<Sampling420, CrCb>, PackedCbYCr422, LargeRows>;
// A 4:2:0 chroma row is shared out between two 4:1:1 rows without losing a sample:
// KeepEveryOther<0> serves even y and KeepEveryOther<1> odd y. Samples c0 c1 c2 c3 give c0 c2 to
// image row 0 and c1 c3 to row 1. The parity comes from y itself, so y = 0 has to be the upper row
// of a pair.
constexpr auto Split420P2P3 = Kernel<Pairs420, Planes411>;
// Unzipping a channel with itself leaves the 8 kept samples in the low lanes, where
// ChromaPairs::Store needs them: the low half of its zip is 8 pairs, 16 bytes, and the high half
// is not written.
template <ChromaOrder Source>
constexpr auto Split420P3P2 = Kernel<Planes3<Sampling420, Source>, Pairs411>;
// Undoes the split. At even y, MergeRows takes samples in turns from source rows y and y + 1, so
// a0 a1 and b0 b1 become a0 b0 a1 b1; odd y is skipped. Row y + 1 is read without a test, so the
// height that reaches this kernel must be even.
template <ChromaOrder Destination>
constexpr auto Merge411P2P3 = Kernel<Pairs411, Planes3<Sampling420, Destination>>;
// The rule can affect only the luma copy here: MergeRows takes no store plan and never sets the
// flag that leads to the fence in RelayoutRows.
constexpr auto Merge411P3P2 = Kernel<Planes411, Pairs420, LargeLuma>;
constexpr auto Merge411P3 = Kernel<Planes411, Planes420>;
// Double zips the low 8 samples of a channel with themselves, c0 c1 into c0 c0 c1 c1, so that each
// serves four columns: Y0 Cb0 Y1 Cr0 Y2 Cb0 Y3 Cr0. Rows match one to one, since both samplings
// have chroma on every row.
constexpr auto Up411P2C2 = Kernel<Pairs411, PackedYCbCr422, LargeRowsThen16>;
constexpr auto Up411P2P3 = Kernel<Pairs411, Planes422, LargeLuma>;
// Destination settles just which chroma byte comes first in a group. The doubling works on Pixels,
// before C2::Store applies the order, so it is the same for both.
template <ChromaOrder Destination>
constexpr auto Up411P3C2 = Kernel<Planes411, C2<LayoutC2<0, Destination>>, LargeRowsThen16>;
// With CrCb, ChromaPlanes::Store puts Cr in plane 1 and Cb in plane 2. The order does not touch
// the luma, which is copied on its own.
template <ChromaOrder Destination>
constexpr auto Up411P3 = Kernel<Planes411, Planes3<Sampling422, Destination>>;

}  // namespace

Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  // The chroma plane is read once for each image row but moves on every second one, so it holds
  // half as many rows as the luma.
  return ConvertImage<Up420P2C2, Drop420>({srcY, srcYStep, srcCbCr, srcCbCrStep}, {dst, dstStep},
                                          roiSize);
}

Status OVK_CALL ovkiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<Up420P2C2CbYCr, Drop420>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                               {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<Up420P2P3, Drop420>({srcY, srcYStep, srcCbCr, srcCbCrStep}, {dst, dstStep},
                                          roiSize);
}

Status OVK_CALL ovkiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return ConvertImage<Up420P3<CbCr>, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  // Source plane 1 is Cr, destination plane 1 is Cb; the same kernel template with CbCr leaves the
  // planes where they are.
  return ConvertImage<Up420P3<CrCb>, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<UpYCrCb420P3C2, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<UpYCrCb420P3C2CbYCr, Drop420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  // Both directions between 4:2:0 and 4:1:1 take the same check set. The smallest unit they can
  // trade is 4 columns by 2 rows: for each channel, two samples in one 4:2:0 row against one
  // sample in each of two 4:1:1 rows.
  return ConvertImage<Split420P2P3, Drop411To420>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                  {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<Split420P3P2<CbCr>, Drop411To420>(
      {src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  // The swap of Cr and Cb happens on load, before samples are dropped, so the pairs are written Cb
  // first as in the export above.
  return ConvertImage<Split420P3P2<CrCb>, Drop411To420>(
      {src, srcStep}, {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<Merge411P2P3<CbCr>, Drop411To420>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  // Reads pairs with Cb first and writes Cr to plane 1 and Cb to plane 2, as the destination order
  // CrCb asks.
  return ConvertImage<Merge411P2P3<CrCb>, Drop411To420>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                        {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dstY, int dstYStep, uint8_t* dstCbCr,
                                                int dstCbCrStep, ImageSize roiSize) {
  return ConvertImage<Merge411P3P2, Drop411To420>({src, srcStep},
                                                  {dstY, dstYStep, dstCbCr, dstCbCrStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return ConvertImage<Merge411P3, Drop411To420>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  // No chroma rows are merged or shared in going from 4:1:1 to 4:2:2, so the kernel itself works
  // with an odd height.
  return ConvertImage<Up411P2C2, Drop411AnyHeight>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                   {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* srcY, int srcYStep,
                                                const uint8_t* srcCbCr, int srcCbCrStep,
                                                uint8_t* const dst[3], const int dstStep[3],
                                                ImageSize roiSize) {
  return ConvertImage<Up411P2P3, Drop411AnyHeight>({srcY, srcYStep, srcCbCr, srcCbCrStep},
                                                   {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  return ConvertImage<Up411P3C2<CbCr>, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const src[3], const int srcStep[3],
                                                uint8_t* dst, int dstStep, ImageSize roiSize) {
  // Writes each group as Y0 Cr0 Y1 Cb0, though the source planes are still Cb in plane 1 and Cr in
  // plane 2.
  return ConvertImage<Up411P3C2<CrCb>, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  return ConvertImage<Up411P3<CbCr>, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const src[3], const int srcStep[3],
                                              uint8_t* const dst[3], const int dstStep[3],
                                              ImageSize roiSize) {
  // The order applies to the destination only: source plane 1, doubled across, ends up in
  // destination plane 2, and source plane 2 in plane 1.
  return ConvertImage<Up411P3<CrCb>, Drop411AnyHeight>({src, srcStep}, {dst, dstStep}, roiSize);
}

}  // namespace ovk
