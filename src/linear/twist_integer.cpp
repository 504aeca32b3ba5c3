// The colour twist of 8u, 16u and 16s images by a float matrix.

#include "frame/exports.h"
#include "linear/twist.h"

namespace ovk {
namespace {

using namespace linear;

// Every pixel takes the same arithmetic, so a row is one form. The alpha of an AC4 image is neither
// read nor written.
template <class Layout>
Status Twist(const SrcImage<Layout>& src, const DstImage<Layout>& dst, ImageSize size,
             TwistMatrix twist) {
  // The row work sits in a lambda that gets its rows and size from TwistImage. Inside it, use
  // `in`, `out` and `all` rather than the captured `src`, `dst` and `size`, since the generic
  // parameters need not have the same types.
  return TwistImage(src, dst, size, twist, [&](const auto& in, const auto& out, ImageSize all) {
    using Form = TwistToIntegers<typename Layout::Sample>;
    // Built before the first row: the twelve floats are copied into twelve vectors here, and the
    // caller's matrix is not read again while pixels are being written.
    const Form form(twist);
    // This has to be a named object that lives until EachRow returns. Finish rounds in the current
    // mode, and an unnamed temporary would be gone before the first row. Finish also limits before
    // it rounds, and T's limits are whole numbers, so rounding cannot leave the range: for bytes
    // 254.7 becomes 255, while 300 is first cut to 255.
    const NearestForTheCall nearest;
    EachRow<TwistRowKernel<Layout, Form>>(in, out, all, form);
  });
}

// Layout appears in no parameter, so callers must name it, while T follows from the pointers. C3
// and AC4Untouched images share this path and differ only in their layout.
template <class Layout, class T>
Status TwistInterleaved(const T* src, int srcStep, T* dst, int dstStep, ImageSize size,
                        TwistMatrix twist) {
  // The layout is spelled out because braced arguments give the compiler nothing to deduce it
  // from.
  return Twist<Layout>({src, srcStep}, {dst, dstStep}, size, twist);
}

// Both sides are the same samples. Each result of a pixel depends on all three of its channels, so
// a pixel must be loaded whole before any of it is stored. TwistToIntegers takes and returns whole
// triples, which keeps that order possible.
template <class Layout, class T>
Status TwistInterleavedInPlace(T* image, int step, ImageSize size, TwistMatrix twist) {
  return Twist<Layout>({image, step}, {image, step}, size, twist);
}

// One step serves all three planes of a side. Plane k supplies s[k], and row c of the matrix makes
// plane c. To the language `[3]` is just a pointer, so a shorter array would not be caught.
template <class T>
Status TwistPlanar(const T* const src[3], int srcStep, T* const dst[3], int dstStep, ImageSize size,
                   TwistMatrix twist) {
  return Twist<P3<T>>({src, srcStep}, {dst, dstStep}, size, twist);
}

// Each plane is overwritten by its own channel's result, although that result draws on all three
// planes, so the planes cannot be processed one after another.
template <class T>
Status TwistPlanarInPlace(T* const image[3], int step, ImageSize size, TwistMatrix twist) {
  return Twist<P3<T>>({image, step}, {image, step}, size, twist);
}

}  // namespace

// With a first row of {0.5, 0.25, 0.25, 10}, the pixel (100, 40, 20) gives (10 + 50) + (5 + 10) =
// 75 in channel 0. The offset therefore counts in sample steps, not in a 0..1 range. A NaN result
// is stored as 255.
Status OVK_CALL ovkiColorTwist32f_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, const float twist[3][4]) {
  return TwistInterleaved<C3<uint8_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize,
                                          const float twist[3][4]) {
  return TwistInterleavedInPlace<C3<uint8_t>>(srcDst, srcDstStep, roiSize, twist);
}
// The destination keeps whatever alpha it held before the call, so a caller who needs a particular
// alpha has to set it separately.
Status OVK_CALL ovkiColorTwist32f_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]) {
  return TwistInterleaved<AC4Untouched<uint8_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]) {
  return TwistInterleavedInPlace<AC4Untouched<uint8_t>>(srcDst, srcDstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_8u_P3R(const uint8_t* const src[3], int srcStep,
                                         uint8_t* const dst[3], int dstStep, ImageSize roiSize,
                                         const float twist[3][4]) {
  return TwistPlanar(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep,
                                          ImageSize roiSize, const float twist[3][4]) {
  return TwistPlanarInPlace(srcDst, srcDstStep, roiSize, twist);
}

// Results are limited to 0..65535: a gain of 1.5 takes 60000 to 90000, stored as 65535. A float
// holds every 16-bit integer exactly, so the limits themselves are exact.
Status OVK_CALL ovkiColorTwist32f_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]) {
  return TwistInterleaved<C3<uint16_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]) {
  return TwistInterleavedInPlace<C3<uint16_t>>(srcDst, srcDstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize,
                                           const float twist[3][4]) {
  return TwistInterleaved<AC4Untouched<uint16_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                            const float twist[3][4]) {
  return TwistInterleavedInPlace<AC4Untouched<uint16_t>>(srcDst, srcDstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16u_P3R(const uint16_t* const src[3], int srcStep,
                                          uint16_t* const dst[3], int dstStep, ImageSize roiSize,
                                          const float twist[3][4]) {
  return TwistPlanar(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep,
                                           ImageSize roiSize, const float twist[3][4]) {
  return TwistPlanarInPlace(srcDst, srcDstStep, roiSize, twist);
}

// Negative results survive here, down to -32768: a gain of 2 takes -20000 to -40000, stored as
// -32768. A NaN result becomes 32767.
Status OVK_CALL ovkiColorTwist32f_16s_C3R(const int16_t* src, int srcStep, int16_t* dst,
                                          int dstStep, ImageSize roiSize, const float twist[3][4]) {
  return TwistInterleaved<C3<int16_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16s_C3IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                           const float twist[3][4]) {
  return TwistInterleavedInPlace<C3<int16_t>>(srcDst, srcDstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst,
                                           int dstStep, ImageSize roiSize,
                                           const float twist[3][4]) {
  return TwistInterleaved<AC4Untouched<int16_t>>(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16s_AC4IR(int16_t* srcDst, int srcDstStep, ImageSize roiSize,
                                            const float twist[3][4]) {
  return TwistInterleavedInPlace<AC4Untouched<int16_t>>(srcDst, srcDstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16s_P3R(const int16_t* const src[3], int srcStep,
                                          int16_t* const dst[3], int dstStep, ImageSize roiSize,
                                          const float twist[3][4]) {
  return TwistPlanar(src, srcStep, dst, dstStep, roiSize, twist);
}
Status OVK_CALL ovkiColorTwist32f_16s_IP3R(int16_t* const srcDst[3], int srcDstStep,
                                           ImageSize roiSize, const float twist[3][4]) {
  return TwistPlanarInPlace(srcDst, srcDstStep, roiSize, twist);
}

}  // namespace ovk
