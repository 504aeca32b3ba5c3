/*
 * Describes the YUV exports, at full resolution in one table and with 4:2:0 or 4:2:2 chroma in the
 * other. Some subsampled exports come in two variants: one takes an image size, and the other
 * works on whole images and takes width and height separately. Whole derives the traits of the
 * second from those of the first, and installs SizeAsTwoIntegers to rewrite the argument list to
 * match.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

const Traits PlanesAfterSize{.planesAfterSize = true};
const Format Planes420 = P3(2, 2), Planes422 = P3(2, 1);
// An odd width or height has its own status here. The 4:2:2 rows use PlanesAfterSize instead,
// which sets no block.
const Traits WholeBlocks{.block = {2, 2}, .oddStatus = StatusOddSize, .planesAfterSize = true};

// Whole images take their width and height as two integers.
void SizeAsTwoIntegers(Arguments& arguments) {
  // Searches for the size by type, since its position depends on the arguments before it. A list
  // without a size is left as it is.
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    if (const auto* size = std::get_if<ImageSize>(&*at)) {
      // Copied first, because the assignment below replaces the ImageSize that the pointer refers
      // to.
      const ImageSize whole = *size;
      *at = int64_t{whole.width};
      // Puts the height directly after the width, so a size of 640 by 480 becomes 640, 480.
      // Inserting can invalidate the iterator, so the loop must not go on after this.
      arguments.insert(at + 1, int64_t{whole.height});
      return;
    }
  }
}

// Works on its own copy, so WholeBlocks and PlanesAfterSize stay as they are for the rows that use
// them directly. It is applied to the exports whose names lack the final R.
Traits Whole(Traits traits) {
  traits.wholeImage = true;
  traits.rearrange = SizeAsTwoIntegers;
  return traits;
}

// clang-format off
const AddExports FullResolution{
    {NAMED(ovkiRGBToYUV_8u_C3R), C3(), C3(), 0x60CB0DA0},
    {NAMED(ovkiRGBToYUV_8u_AC4R), AC4(), AC4(), 0xCA65680},
    {NAMED(ovkiRGBToYUV_8u_C3P3R), C3(), P3(), 0x6910CF00, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV_8u_P3R), P3(), P3(), 0x2488A4C0, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV_8u_AC4P4R), C4(), P4(), 0x33300EC0, PlanesAfterSize},
    {NAMED(ovkiYUVToRGB_8u_C3R), C3(), C3(), 0x463EB9C0},
    {NAMED(ovkiYUVToRGB_8u_AC4R), AC4(), AC4(), 0xA07889A0},
    {NAMED(ovkiYUVToRGB_8u_C3C4R), C3(), C4(), 0x1D750420, TakesAlpha},
    {NAMED(ovkiYUVToRGB_8u_P3C3R), P3(), C3(), 0xC1BA10E0, PlanesAfterSize},
    {NAMED(ovkiYUVToRGB_8u_P3R), P3(), P3(), 0x42666360, PlanesAfterSize},
};

// The YUV420ToBGR row spells out its traits because it needs a 2 by 2 minimum on top of what
// WholeBlocks sets. The P3AC4R rows are listed with C4(), not AC4(), and without an alpha
// parameter.
const AddExports Subsampled{
    {NAMED(ovkiRGBToYUV420_8u_C3P3R), C3(), Planes420, 0xDD32C8E0, WholeBlocks},
    {NAMED(ovkiRGBToYUV420_8u_C3P3), C3(), Planes420, 0x41BCDB80, Whole(WholeBlocks)},
    {NAMED(ovkiRGBToYUV420_8u_P3R), P3(), Planes420, 0x5D645A20, WholeBlocks},
    {NAMED(ovkiRGBToYUV420_8u_P3), P3(), Planes420, 0x797920, Whole(WholeBlocks)},
    {NAMED(ovkiBGRToYUV420_8u_AC4P3R), AC4(), Planes420, 0x4C0850E0, WholeBlocks},
    {NAMED(ovkiRGBToYUV422_8u_C3C2R), C3(), C2(), 0x6C562B20},
    {NAMED(ovkiRGBToYUV422_8u_C3P3R), C3(), Planes422, 0xE567198B, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV422_8u_C3P3), C3(), Planes422, 0xF1CC4260, Whole(PlanesAfterSize)},
    {NAMED(ovkiRGBToYUV422_8u_P3R), P3(), Planes422, 0x89014A20, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV422_8u_P3), P3(), Planes422, 0x70AA7880, Whole(PlanesAfterSize)},
    {NAMED(ovkiYUV420ToRGB_8u_P3R), Planes420, P3(), 0x18C40860, WholeBlocks},
    {NAMED(ovkiYUV420ToRGB_8u_P3), Planes420, P3(), 0x9C516420, Whole(WholeBlocks)},
    {NAMED(ovkiYUV420ToRGB_8u_P3C3R), Planes420, C3(), 0xBCACAC80, WholeBlocks},
    {NAMED(ovkiYUV420ToRGB_8u_P3C3), Planes420, C3(), 0x7B1D9B00, Whole(WholeBlocks)},
    {NAMED(ovkiYUV420ToRGB_8u_P3AC4R), Planes420, C4(), 0x283AD9E0, WholeBlocks},
    {NAMED(ovkiYUV420ToBGR_8u_P3C3R), Planes420, C3(), 0xEE647060, {.minSize = {2, 2}, .block = {2, 2}, .oddStatus = StatusOddSize, .planesAfterSize = true}},
    {NAMED(ovkiYUV422ToRGB_8u_C2C3R), C2(), C3(), 0x8DDC9FA0},
    {NAMED(ovkiYUV422ToRGB_8u_P3R), Planes422, P3(), 0xB9B67E40, PlanesAfterSize},
    {NAMED(ovkiYUV422ToRGB_8u_P3), Planes422, P3(), 0x426E8F60, Whole(PlanesAfterSize)},
    {NAMED(ovkiYUV422ToRGB_8u_P3C3R), Planes422, C3(), 0x9277E340, PlanesAfterSize},
    {NAMED(ovkiYUV422ToRGB_8u_P3C3), Planes422, C3(), 0x648066A0, Whole(PlanesAfterSize)},
    {NAMED(ovkiYUV422ToRGB_8u_P3AC4R), Planes422, C4(), 0xD7FEBA40, PlanesAfterSize},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
