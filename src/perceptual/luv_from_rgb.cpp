// RGB and BGR to CIE L*u*v*.

#include "frame/convert.h"
#include "frame/exports.h"
#include "perceptual/luv_forms.h"
#include "perceptual/pixel_layouts.h"

namespace ovk {
namespace {

using namespace perceptual;

// The table index of the 32f kernels: C3 rows scale Y by a little less than 128.
struct C3Index {
  // The value is 65535 / 512, that is 128 - 1 / 512, and is exact in a float. A Y of 1 therefore
  // scales to just under 128 and keeps the whole part 127, where AC4Index gives 128.
  static constexpr float value = 127.998046875f;
};
// Scaling by a power of two is exact, so a Y of 1 lands on 128 itself. As the two constants
// differ, the same colour can come out slightly different from rows of three and of four channels,
// and neither index can stand in for the other.
struct AC4Index {
  static constexpr float value = 128.0f;
};

template <class Index>
using FloatBody = RgbToLuvFloat<Index, ZeroChroma::ThroughThree>;
// Differs from FloatBody only in the ZeroChroma rule, so a pixel on which the two rules disagree
// depends on its place in the row.
template <class Index>
using FloatTail = RgbToLuvFloat<Index, ZeroChroma::WhereZIsZero>;

// The body takes the whole groups of four pixels and the tail the rest: of 10 pixels the body
// converts 8 and the tail 2, and a row of 3 is all tail.
template <class From, class To, class Index>
constexpr auto FloatRow = MapRow<From, To, FloatBody<Index>, GroupsOf<4>, FloatTail<Index>>;

constexpr auto RgbToLuv32fRow = FloatRow<C3<float>, C3<float>, C3Index>;
// Only the source is reversed; the target stays C3, so L, u and v are written in the same order as
// from RGB rows.
constexpr auto BgrToLuv32fRow = FloatRow<Bgr<float>, C3<float>, C3Index>;
constexpr auto RgbToLuv32fAc4Row = FloatRow<Colours4<float>, Colours4<float>, AC4Index>;

// Serves RGB and BGR rows of three channels and RGB rows of four.
template <template <class> class Rgb>
constexpr auto RgbToLuv8uRow = MapRow<Rgb<uint8_t>, InOrder<Rgb<uint8_t>>, RgbToLuv8u>;

using enum Conversion;

template <class T>
using Body16 = RgbToLuv16<T, Truncate, Truncate, Nearest, Nearest>;
// The first two conversions round here and truncate in Body16: 10.7 becomes 11 by Nearest and 10
// by Truncate. Equal colours can so differ between the body and the end of a row.
template <class T>
using Tail16 = RgbToLuv16<T, Nearest, Nearest, Nearest, Nearest>;
using Tail16uAC4 = RgbToLuv16<uint16_t, Truncate, Truncate, Truncate, Truncate>;

// The tail of 16u rows with four channels truncates where the others round.
template <template <class> class Layout>
constexpr auto RgbToLuv16uRow =
    MapRow<Layout<uint16_t>, Layout<uint16_t>, Body16<uint16_t>, GroupsOf<4>,
           std::conditional_t<std::is_same_v<Layout<uint16_t>, Colours4<uint16_t>>, Tail16uAC4,
                              Tail16<uint16_t>>>;
// Both layouts share one rounding tail; only unsigned rows choose theirs by layout.
template <template <class> class Layout>
constexpr auto RgbToLuv16sRow =
    MapRow<Layout<int16_t>, Layout<int16_t>, Body16<int16_t>, GroupsOf<4>, Tail16<int16_t>>;

// The row drivers, top row first. The float one takes the kernel of the layout and order.
template <class Rgb>
constexpr auto RgbToLuv32fRowOf() {
  // This has to be if constexpr: discarded branches take no part in deducing the return type, so
  // the kernels may have different types, which a plain if would not allow.
  if constexpr (std::is_same_v<Rgb, Colours4<float>>) {
    return RgbToLuv32fAc4Row;
  } else if constexpr (IsReversed<Rgb>) {
    return BgrToLuv32fRow;
  } else {
    // Whatever is neither Colours4 nor reversed ends here, with a kernel that reads and writes C3
    // rows, so a new layout needs its own branch above.
    return RgbToLuv32fRow;
  }
}

// The call is evaluated during compilation, since its result is a template argument; no layout is
// tested per row.
template <template <class> class Rgb>
constexpr auto RgbToLuv32fRows = EachRow<RgbToLuv32fRowOf<Rgb<float>>()>;
template <template <class> class Rgb>
constexpr auto RgbToLuv8uRows = EachRow<RgbToLuv8uRow<Rgb>>;
template <template <class> class Layout>
constexpr auto RgbToLuv16uRows = EachRow<RgbToLuv16uRow<Layout>>;
template <template <class> class Layout>
constexpr auto RgbToLuv16sRows = EachRow<RgbToLuv16sRow<Layout>>;

}  // namespace

Status OVK_CALL ovkiBGRToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToLuv32fRows<Bgr>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToLuv32fRows<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToLuv32fRows<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiBGRToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  // The target is InOrder of the source layout, so L, u and v are not written in reverse.
  return ConvertImage<RgbToLuv8uRows<Bgr>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize) {
  return ConvertImage<RgbToLuv8uRows<C3>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToLuv8uRows<Colours4>>({src, srcStep}, {dst, dstStep}, roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  // The 16-bit exports pass WholeSampleSteps. The 8-bit ones do without: with samples of one byte,
  // any step in bytes is a whole number of samples.
  return ConvertImage<RgbToLuv16uRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  // Selects Tail16uAC4, so in a row of 6 pixels the last 2 truncate in all four conversions, while
  // the first 4 round in the last two.
  return ConvertImage<RgbToLuv16uRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize) {
  return ConvertImage<RgbToLuv16sRows<C3>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                             roiSize);
}

Status OVK_CALL ovkiRGBToLUV_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize) {
  return ConvertImage<RgbToLuv16sRows<Colours4>, WholeSampleSteps>({src, srcStep}, {dst, dstStep},
                                                                   roiSize);
}

}  // namespace ovk
