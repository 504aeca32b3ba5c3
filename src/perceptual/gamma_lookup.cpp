// Gamma correction of integer images, one table read per colour sample.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/gamma_tables.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using perceptual::Colours4;

// `count` consecutive samples, eight at a time while eight remain. `in` may be `out`.
template <class T, const auto& Table>
void LookUpRun(const uint8_t* in, uint8_t* out, ptrdiff_t count) {
  // All eight table reads of a group finish before Store writes, so `in` may equal `out`. A
  // destination shifted by a few samples would instead feed results back in as input.
  constexpr int Group = 8;
  // The pointers count bytes: a group moves them by 8 for uint8_t and by 16 for uint16_t. A count
  // of 30 takes three groups and leaves 6 samples to the loop below.
  for (; count >= Group; count -= Group, in += Group * sizeof(T), out += Group * sizeof(T)) {
    // The sample indexes the table without a range test, because there is an entry for every value
    // of T: 256 for uint8_t, 65536 for uint16_t.
    const auto looked = [&](auto i) { return Table[Load<T>(in + i * sizeof(T))]; };
    Store(out, Generate<Group>(looked));
  }
  // Takes the 0 to 7 samples left over, with the same table, so a sample's result does not depend
  // on its place in the row.
  for (ptrdiff_t i = 0; i < count; ++i) {
    Store(out + i * sizeof(T), Table[Load<T>(in + i * sizeof(T))]);
  }
}

// Every colour sample of every plane becomes its table entry; alpha is neither read nor written.
template <class Layout, const auto& Table>
void LookUpImage(const SrcImage<Layout>& src, const DstImage<Layout>& dst, ImageSize size) {
  using T = typename Layout::Sample;
  // One plane is done from top to bottom before the next one starts; a packed layout has a single
  // plane.
  Unroll<PlaneCount<Layout>>([&](auto plane) {
    constexpr PlaneShape Shape = Layout::Planes[plane];
    // Samples includes the spare ones and Colours leaves them out. A pixel of four 16-bit samples,
    // one of them spare, has 8 bytes and 2 spare bytes, which gives 4 and 3.
    constexpr int Samples = Shape.bytes / sizeof(T);
    constexpr int Colours = (Shape.bytes - Shape.spareBytes) / sizeof(T);
    for (int y = 0; y < size.height; ++y) {
      // Both pointers are taken anew for each row, so padding between rows is neither read nor
      // written.
      const uint8_t* in = src[y].planes[plane];
      uint8_t* out = dst[y].planes[plane];
      // Without spare samples the row is one unbroken run, and groups may straddle pixels: 10
      // pixels of three samples are 30 samples. The width is widened before the multiplication, so
      // the product is not formed in int.
      if constexpr (Colours == Samples) {
        LookUpRun<T, Table>(in, out, ptrdiff_t{size.width} * Samples);
      } else {
        // With a spare sample the row goes pixel by pixel, since a store of eight neighbouring
        // samples would overwrite the alpha.
        for (int x = 0; x < size.width; ++x, in += Shape.bytes, out += Shape.bytes) {
          Unroll<Colours>(
              [&](auto c) { Store(out + c * sizeof(T), Table[Load<T>(in + c * sizeof(T))]); });
        }
      }
    }
  });
}

// Src and Dst are deduced apart because one may be const, and because planar callers pass an array
// of plane pointers where packed ones pass a single pointer. The table is a template argument, so
// each pair of layout and table gets a loop of its own.
template <class Layout, const auto& Table, class Src, class Dst>
Status LookUp(Src src, int srcStep, Dst dst, int dstStep, ImageSize size) {
  // StepsAfterSize puts the test of the steps behind that of the size, which decides the status
  // when both are bad.
  return ConvertImage<LookUpImage<Layout, Table>, StepsAfterSize>({src, srcStep}, {dst, dstStep},
                                                                  size);
}

}  // namespace

Status OVK_CALL ovkiGammaFwd_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return LookUp<C3<uint8_t>, GammaFwdTable8>(src, srcStep, dst, dstStep, roiSize);
}

// In place: the same pointer and step serve as source and destination, which works because each
// result depends on its own sample alone.
Status OVK_CALL ovkiGammaFwd_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<C3<uint8_t>, GammaFwdTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

// The destination's alpha keeps what the caller had there, so a new buffer needs its alpha filled
// in separately.
Status OVK_CALL ovkiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return LookUp<Colours4<uint8_t>, GammaFwdTable8>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaFwd_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<Colours4<uint8_t>, GammaFwdTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

// The one step of each side holds for all three of its planes.
Status OVK_CALL ovkiGammaFwd_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return LookUp<P3<uint8_t>, GammaFwdTable8>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaFwd_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return LookUp<P3<uint8_t>, GammaFwdTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

// Inverse after forward need not restore the input: on a curve held in 256 whole values,
// neighbouring samples can share an entry.
Status OVK_CALL ovkiGammaInv_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return LookUp<C3<uint8_t>, GammaInvTable8>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<C3<uint8_t>, GammaInvTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return LookUp<Colours4<uint8_t>, GammaInvTable8>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<Colours4<uint8_t>, GammaInvTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize) {
  return LookUp<P3<uint8_t>, GammaInvTable8>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize) {
  return LookUp<P3<uint8_t>, GammaInvTable8>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

// The steps stay in bytes for 16-bit samples too, since rows are addressed through byte pointers.
Status OVK_CALL ovkiGammaFwd_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return LookUp<C3<uint16_t>, GammaFwdTable16>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaFwd_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<C3<uint16_t>, GammaFwdTable16>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

Status OVK_CALL ovkiGammaFwd_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return LookUp<Colours4<uint16_t>, GammaFwdTable16>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaFwd_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<Colours4<uint16_t>, GammaFwdTable16>(srcDst, srcDstStep, srcDst, srcDstStep,
                                                     roiSize);
}

Status OVK_CALL ovkiGammaFwd_16u_P3R(const uint16_t* const src[3], int srcStep,
                                     uint16_t* const dst[3], int dstStep, ImageSize roiSize) {
  return LookUp<P3<uint16_t>, GammaFwdTable16>(src, srcStep, dst, dstStep, roiSize);
}

// Each plane is rewritten on its own; no sample looks at the other two planes.
Status OVK_CALL ovkiGammaFwd_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep,
                                      ImageSize roiSize) {
  return LookUp<P3<uint16_t>, GammaFwdTable16>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return LookUp<C3<uint16_t>, GammaInvTable16>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<C3<uint16_t>, GammaInvTable16>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

// The spare part of a pixel is one 16-bit sample here, so three of every four samples are looked
// up.
Status OVK_CALL ovkiGammaInv_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return LookUp<Colours4<uint16_t>, GammaInvTable16>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize) {
  return LookUp<Colours4<uint16_t>, GammaInvTable16>(srcDst, srcDstStep, srcDst, srcDstStep,
                                                     roiSize);
}

Status OVK_CALL ovkiGammaInv_16u_P3R(const uint16_t* const src[3], int srcStep,
                                     uint16_t* const dst[3], int dstStep, ImageSize roiSize) {
  return LookUp<P3<uint16_t>, GammaInvTable16>(src, srcStep, dst, dstStep, roiSize);
}

Status OVK_CALL ovkiGammaInv_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep,
                                      ImageSize roiSize) {
  return LookUp<P3<uint16_t>, GammaInvTable16>(srcDst, srcDstStep, srcDst, srcDstStep, roiSize);
}

}  // namespace ovk
