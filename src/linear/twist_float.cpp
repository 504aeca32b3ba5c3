// The colour twist of float images. Nothing is clamped, and every product and sum is rounded in
// the caller's mode.

#include "frame/exports.h"
#include "linear/twist.h"

namespace ovk {
namespace {

using namespace linear;

using F3 = C3<float>;
using F4 = C4<float>;
using FA4 = AC4Untouched<float>;  // the fourth float is neither read nor written
using FP3 = P3<float>;

template <class Layout>
Status Twist(const SrcImage<Layout>& src, const DstImage<Layout>& dst, ImageSize size,
             TwistMatrix twist) {
  return TwistImage(src, dst, size, twist, [&](const auto& in, const auto& out, ImageSize all) {
    EachRow<TwistRowKernel<Layout, TwistColumns>>(in, out, all, TwistColumns(twist));
  });
}

// Streams, when `stream` says so, the rows of `dst` that start at a multiple of 16 in vectors, as
// `Vectors` says, and those that start at a multiple of 4 in pieces; others take ordinary stores.
// Returns whether it streamed.
template <StorePlan Vectors, class Layout, class Form>
bool TwistRun(SrcRow<Layout> src, DstRow<Layout> dst, int pixels, const Form& form, bool stream) {
  const auto address = reinterpret_cast<uintptr_t>(dst.planes[0]);
  if (stream && address % 16 == 0) return MapColumns<Vectors>(form, src, dst, {0, pixels});
  if (stream && address % 4 == 0) {
    return MapColumns<StreamedBlocks<StoreMode::StreamingPieces>>(form, src, dst, {0, pixels});
  }
  return MapColumns(form, src, dst, {0, pixels});
}

}  // namespace

Status OVK_CALL ovkiColorTwist_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                       ImageSize roiSize, const float twist[3][4]) {
  const auto work = [&](const SrcImage<F3>& in, const DstImage<F3>& out, ImageSize all) {
    const TwistColumns form(twist);
    const bool large = StreamsThreeChannelFloats(all);
    bool streamed = false;
    EachRowOrRun(in, out, all, [&](SrcRow<F3> from, DstRow<F3> to, int pixels) {
      streamed |= TwistRun<StreamedBlocks<StoreMode::Streaming>>(from, to, pixels, form, large);
    });
    if (streamed) StoreFence();
  };
  return TwistImage(SrcImage<F3>{src, srcStep}, DstImage<F3>{dst, dstStep}, roiSize, twist, work);
}

Status OVK_CALL ovkiColorTwist_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                        const float twist[3][4]) {
  return Twist<F3>({srcDst, srcDstStep}, {srcDst, srcDstStep}, roiSize, twist);
}

Status OVK_CALL ovkiColorTwist_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize, const float twist[3][4]) {
  return Twist<FA4>({src, srcStep}, {dst, dstStep}, roiSize, twist);
}

Status OVK_CALL ovkiColorTwist_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                         const float twist[3][4]) {
  return Twist<FA4>({srcDst, srcDstStep}, {srcDst, srcDstStep}, roiSize, twist);
}

Status OVK_CALL ovkiColorTwist_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                       int dstStep, ImageSize roiSize, const float twist[3][4]) {
  return Twist<FP3>({src, srcStep}, {dst, dstStep}, roiSize, twist);
}

Status OVK_CALL ovkiColorTwist_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                        const float twist[3][4]) {
  return Twist<FP3>({srcDst, srcDstStep}, {srcDst, srcDstStep}, roiSize, twist);
}

// Rows whose source and destination both start at a multiple of 16 are streamed, at any size, to
// their last pixel.
Status OVK_CALL ovkiColorTwist_32f_C4R(const float* src, int srcStep, float* dst, int dstStep,
                                       ImageSize roiSize, const float twist[4][4]) {
  const auto work = [&](const SrcImage<F4>& in, const DstImage<F4>& out, ImageSize all) {
    const Twist4x4 form(twist);
    bool streamed = false;
    EachRowOrRun(in, out, all, [&](SrcRow<F4> from, DstRow<F4> to, int pixels) {
      streamed |=
          TwistRun<StreamedThroughout>(from, to, pixels, form, from.IsAligned() && to.IsAligned());
    });
    if (streamed) StoreFence();
  };
  return TwistImage(SrcImage<F4>{src, srcStep}, DstImage<F4>{dst, dstStep}, roiSize, twist, work);
}

}  // namespace ovk
