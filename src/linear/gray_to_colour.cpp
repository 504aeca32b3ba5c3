// Gray to colour: each gray sample copied into three channels, and alpha into a fourth. Samples are
// moved as bits, so a float alpha keeps any NaN payload.

#include <bit>

#include "frame/convert.h"
#include "frame/exports.h"
#include "frame/walk.h"
#include "linear/pixel_layouts.h"

namespace ovk {
namespace {

using namespace linear;

struct Copy {
  template <class V>
  V operator()(V gray) const {
    return gray;
  }
};

template <class T, int Channels>
constexpr auto GrayToColourRow = MapRow<C1<T>, GrayCopies<T, Channels>, Copy>;

using Gray8 = C1<uint8_t>;
using Rgb8 = GrayCopies<uint8_t, 3>;

// Bytes to three channels: groups of 8, then a group of 4 written past the cache in exactly its 12
// bytes (where they start at a multiple of 4), then the last 1 to 3 pixels. Returns whether the
// group of 4 went past the cache.
bool GrayToRgb8Row(SrcRow<Gray8> src, DstRow<Rgb8> dst, int width) {
  const int groups = GroupsOf<4>(width), eights = GroupsOf<8>(groups);
  MapColumns(Copy{}, src, dst, {0, eights});
  bool streamed = false;
  if (groups > eights) {
    const U8x16 four = LoadLow<U8x16, 4>(src.From(eights).planes[0]);
    const U8x16 twelve = Permute(four, [](int i) { return i < 12 ? i / 3 : -1; });
    uint8_t* to = dst.From(eights).planes[0];
    streamed = reinterpret_cast<uintptr_t>(to) % 4 == 0;
    if (streamed) {
      StreamLow<12>(to, twelve);
    } else {
      std::memcpy(to, &twelve, 12);
    }
  }
  MapColumns(Copy{}, src, dst, {groups, width});
  return streamed;
}

constexpr auto GrayToRgb8Image = EachRow<GrayToRgb8Row>;

template <class T, class Sample>
Status GrayToColour(const Sample* src, int srcStep, Sample* dst, int dstStep, ImageSize size) {
  return ConvertRows<GrayToColourRow<T, 3>>({src, srcStep}, {dst, dstStep}, size);
}

template <class T, class Sample>
Status GrayToColour(const Sample* src, int srcStep, Sample* dst, int dstStep, ImageSize size,
                    T alpha) {
  return ConvertRows<GrayToColourRow<T, 4>>({src, srcStep}, {dst, dstStep, alpha}, size);
}

}  // namespace

Status OVK_CALL ovkiGrayToRGB_8u_C1C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize) {
  return ConvertImage<GrayToRgb8Image>({src, srcStep}, {dst, dstStep}, roiSize);
}
Status OVK_CALL ovkiGrayToRGB_16u_C1C3R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize) {
  return GrayToColour<uint16_t>(src, srcStep, dst, dstStep, roiSize);
}
Status OVK_CALL ovkiGrayToRGB_32f_C1C3R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize) {
  return GrayToColour<uint32_t>(src, srcStep, dst, dstStep, roiSize);
}
Status OVK_CALL ovkiGrayToRGB_8u_C1C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint8_t alpha) {
  return GrayToColour<uint8_t>(src, srcStep, dst, dstStep, roiSize, alpha);
}
Status OVK_CALL ovkiGrayToRGB_16u_C1C4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize, uint16_t alpha) {
  return GrayToColour<uint16_t>(src, srcStep, dst, dstStep, roiSize, alpha);
}
Status OVK_CALL ovkiGrayToRGB_32f_C1C4R(const float* src, int srcStep, float* dst, int dstStep,
                                        ImageSize roiSize, float alpha) {
  return GrayToColour<uint32_t>(src, srcStep, dst, dstStep, roiSize,
                                std::bit_cast<uint32_t>(alpha));
}

}  // namespace ovk
