// Colour to gray, by the default weights or the caller's. A null `weights` means the defaults.

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/gray_weights.h"
#include "frame/layouts.h"
#include "frame/walk.h"
#include "linear/gray_forms.h"

namespace ovk {
namespace {

using namespace linear;

// Resolves the pointer without copying, and has to run before a form or GrayWeightsQ15 is built,
// since their constructors index the weights without testing for null. The doubles have their own
// fallback in Gray64fImage.
GrayWeights<float> OrDefault(GrayWeights<float> weights) {
  return weights != nullptr ? weights : DefaultGrayWeights.data();
}

// 8-bit rows: the body form on the first `Body(width)` pixels and the tail form on the rest, while
// the weights fit the vector body; otherwise the signed tail everywhere.
template <class From, Split Body>
void Gray8uRow(SrcRow<From> src, DstRow<C1<uint8_t>> dst, int width, const GrayWeightsQ15& q) {
  // The vector forms cast each weight to 16 bits, so one that does not fit would be cut: 2.0
  // becomes q = 65536, which would turn into 0.
  if (q.fitsLanes) {
    // The split depends on the width alone, so a column uses the same form in every row, but equal
    // pixels on either side of it can differ by one. With all weights 0.1667, q is 5462; for the
    // pixel (1, 1, 1) the body gives (3 * 21 + 64) >> 7 = 0 and the tail (16386 + 16384) >> 15 =
    // 1.
    MapColumns(GrayBodyQ15(q), src, dst, {0, Body(width)});
    MapColumns(GrayTailQ15(q), src, dst, {Body(width), width});
    return;
  }
  // No split here: every column takes the exact sum. Weights (-1, 2, 0) give q = (-32768, 65536,
  // 0), and a pixel starting 10, 20 becomes 30.
  for (int x = 0; x < width; ++x) {
    dst.planes[0][x] = GraySignedQ15(q, src.planes[0] + ptrdiff_t{x} * From::Planes[0].bytes);
  }
}

template <class From, Split Body>
Status Gray8u(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize size,
              GrayWeights<float> weights) {
  // Convert is not handed the weights, so null ones cannot turn into an error status. Byte images
  // need no rounding of their steps, as any step is a whole number of samples.
  return Convert<Checks{}>(SrcImage<From>{src, srcStep}, DstImage<C1<uint8_t>>{dst, dstStep}, size,
                           [&](const auto& in, const auto& out, ImageSize all) {
                             // The weights are converted once, ahead of the walk, and all rows
                             // share the result.
                             EachRow<Gray8uRow<From, Body>>(in, out, all,
                                                            GrayWeightsQ15(OrDefault(weights)));
                           });
}

// 16-bit and float samples: one form for the whole row. Steps are rounded down to whole samples.
template <class Form, class From, class T>
Status GrayOf(const T* src, int srcStep, T* dst, int dstStep, ImageSize size,
              GrayWeights<float> weights) {
  using To = C1<typename From::Sample>;
  // The destination's sample type comes from the source layout, so T has to be the sample type of
  // From.
  return Convert<WholeSampleSteps>(SrcImage<From>{src, srcStep}, DstImage<To>{dst, dstStep}, size,
                                   [&](const auto& in, const auto& out, ImageSize all) {
                                     EachRow<MapRowWith<From, To, Form>>(in, out, all,
                                                                         Form(OrDefault(weights)));
                                   });
}

// Doubles, two pixels to a vector. In blocks of four and eight, which start after one pixel when
// the destination row lies 8 bytes past a multiple of 16, every second pixel sums its terms the
// other way round; callers may see its last bit differ from an equal neighbour's. The fourth
// sample of a four-channel pixel is never read.
template <int Channels>
void Gray64fImage(const SrcImage<C1<uint8_t>>& src, const DstImage<C1<uint8_t>>& dst,
                  ImageSize size, GrayWeights<double> weights) {
  // The defaults are floats, widened here without loss, so double images use the very values that
  // float images do. The array is static because `w` may point into it.
  static constexpr std::array<double, 3> Defaults{DefaultGrayWeights[0], DefaultGrayWeights[1],
                                                  DefaultGrayWeights[2]};
  const GrayWeights<double> w = weights != nullptr ? weights : Defaults.data();
  const Triple<F64x2> forward{F64x2(w[0]), F64x2(w[1]), F64x2(w[2])};
  // Lane 0 adds its terms as 0, 1, 2 and lane 1 as 2, 1, 0. With weights of 1, a pixel (1, 1,
  // 1e16) gives 1e16 + 2 in the first order and 1e16 in the second when rounding to nearest.
  const Triple<F64x2> forwardThenReversed{F64x2::Of(w[0], w[2]), F64x2(w[1]),
                                          F64x2::Of(w[2], w[0])};
  // Wide enough that the byte offset x * PixelBytes is not computed in int. The images are typed
  // as single bytes, so pixel offsets are worked out by hand from this.
  constexpr ptrdiff_t PixelBytes = Channels * 8;

  for (int y = 0; y < size.height; ++y) {
    const uint8_t* in = src[y].planes[0];
    uint8_t* out = dst[y].planes[0];
    // One pixel in the forward order, for the lead and the leftovers. It loads three doubles, so a
    // fourth is left alone.
    const auto one = [&](int x) {
      const auto s = Load<Triple<double>>(in + x * PixelBytes);
      Store(out + ptrdiff_t{x} * 8, GraySum({w[0], w[1], w[2]}, s));
    };
    int x = 0;
    if constexpr (Channels == 3) {
      // Decided anew for each row, because the destination step can change the alignment. One
      // 8-byte store then brings the output to a multiple of 16. The lead needs a width of at
      // least 1.
      const int lead = (reinterpret_cast<uintptr_t>(out) & 15) == 8 ? 1 : 0;
      // Blocks of four set the limit, though the loop goes by twos. For a width of 10 with a lead,
      // pairs cover pixels 1 to 8 and pixel 9 is left; without one, pixels 8 and 9 are left.
      // Pairing those two as well would change the order of pixel 9's sum, and perhaps its last
      // bit.
      const int paired = lead + ((size.width - lead) & ~3);
      for (; x < lead; ++x) one(x);
      for (; x < paired; x += 2) {
        const uint8_t* pixels = in + x * PixelBytes;
        // The three loads cover exactly the 48 bytes of two pixels p and q: a = p0 p1, b = p2 q0,
        // c = q1 q2.
        const F64x2 a = Load<F64x2>(pixels), b = Load<F64x2>(pixels + 16);
        const F64x2 c = Load<F64x2>(pixels + 32);
        // This gives (p0, q2), (p1, q1) and (p2, q0), so `b` serves as it was loaded. The weights
        // in forwardThenReversed are laid out to match; change the two together.
        const Triple<F64x2> s{PickOneEach<0, 1>(a, c), PickOneEach<1, 0>(a, c), b};
        Store(out + ptrdiff_t{x} * 8, GraySum(forwardThenReversed, s));
      }
    } else {
      // Both lanes add in the forward order, as `one` does, so here the result does not depend on
      // the column and pairs can run to the end.
      for (; x + 2 <= size.width; x += 2) {
        const uint8_t* pixels = in + x * PixelBytes;
        const F64x2 first = Load<F64x2>(pixels), second = Load<F64x2>(pixels + PixelBytes);
        // Loads of 8 bytes stop short of the fourth sample, at byte 24 of each pixel, which a full
        // vector would take in.
        const F64x2 third = JoinLowerHalves(LoadLow<F64x2, 8>(pixels + 16),
                                            LoadLow<F64x2, 8>(pixels + PixelBytes + 16));
        const Triple<F64x2> s{JoinLowerHalves(first, second), ZipHigh(first, second), third};
        Store(out + ptrdiff_t{x} * 8, GraySum(forward, s));
      }
    }
    // Up to three pixels remain with three channels, at most one with four.
    for (; x < size.width; ++x) one(x);
  }
}

template <int Channels>
Status Gray64f(const double* src, int srcStep, double* dst, int dstStep, ImageSize size,
               GrayWeights<double> weights) {
  return ConvertImage<Gray64fImage<Channels>>({src, srcStep}, {dst, dstStep}, size, weights);
}

using Rgb8 = C3<uint8_t>;
using Rgba8 = AC4Untouched<uint8_t>;  // the fourth sample is never read
using Rgb16 = C3<uint16_t>;
using Rgba16 = AC4Untouched<uint16_t>;
using Rgb32f = C3<float>;
using Rgba32f = AC4Untouched<float>;

}  // namespace

Status OVK_CALL ovkiRGBToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return Gray8u<Rgb8, GroupsOf<4>>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        ImageSize roiSize) {
  // The body goes in groups of 8 here and of 4 for three channels. At a width of 13 it covers 8
  // pixels here but 12 there, so equal colours in columns 8 to 11 may differ by one between the
  // layouts.
  return Gray8u<Rgba8, GroupsOf<8>>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize) {
  return GrayOf<GrayWords<false>, Rgb16>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                         int dstStep, ImageSize roiSize) {
  return GrayOf<GrayWords<false>, Rgba16>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize) {
  return GrayOf<GrayWords<true>, Rgb16>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                         ImageSize roiSize) {
  return GrayOf<GrayWords<true>, Rgba16>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize) {
  return GrayOf<GrayFloat, Rgb32f>(src, srcStep, dst, dstStep, roiSize, nullptr);
}
Status OVK_CALL ovkiRGBToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep,
                                         ImageSize roiSize) {
  return GrayOf<GrayFloat, Rgba32f>(src, srcStep, dst, dstStep, roiSize, nullptr);
}

Status OVK_CALL ovkiColorToGray_8u_C3C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, const float weights[3]) {
  return Gray8u<Rgb8, GroupsOf<4>>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]) {
  return Gray8u<Rgba8, GroupsOf<8>>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_16u_C3C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]) {
  // Sums are clamped before rounding: weights of 1 on three samples of 30000 give 65535, not
  // 90000.
  return GrayOf<GrayWords<false>, Rgb16>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_16u_AC4C1R(const uint16_t* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize, const float weights[3]) {
  return GrayOf<GrayWords<false>, Rgba16>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_16s_C3C1R(const int16_t* src, int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, const float weights[3]) {
  // The lift cancels out only when the weights add up to 1. With weights (0.5, 0, 0) a black pixel
  // of zeros gives 0.5 * 32768 - 32768 = -16384.
  return GrayOf<GrayWords<true>, Rgb16>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_16s_AC4C1R(const int16_t* src, int srcStep, int16_t* dst,
                                           int dstStep, ImageSize roiSize, const float weights[3]) {
  return GrayOf<GrayWords<true>, Rgba16>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_32f_C3C1R(const float* src, int srcStep, float* dst, int dstStep,
                                          ImageSize roiSize, const float weights[3]) {
  // Unlike the integer versions, this one does not clamp, so results may lie outside the range of
  // the source samples.
  return GrayOf<GrayFloat, Rgb32f>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_32f_AC4C1R(const float* src, int srcStep, float* dst, int dstStep,
                                           ImageSize roiSize, const float weights[3]) {
  return GrayOf<GrayFloat, Rgba32f>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_64f_C3C1R(const double* src, int srcStep, double* dst, int dstStep,
                                          ImageSize roiSize, const double weights[3]) {
  // Null weights pass through to Gray64fImage, which puts the defaults in their place.
  return Gray64f<3>(src, srcStep, dst, dstStep, roiSize, weights);
}
Status OVK_CALL ovkiColorToGray_64f_AC4C1R(const double* src, int srcStep, double* dst, int dstStep,
                                           ImageSize roiSize, const double weights[3]) {
  return Gray64f<4>(src, srcStep, dst, dstStep, roiSize, weights);
}

}  // namespace ovk
