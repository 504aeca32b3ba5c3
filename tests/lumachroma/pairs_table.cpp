/*
 * Describes the packed and planar 4:2:2 exports to the test harness, one table for encoding RGB
 * and one for decoding back to RGB or gray. Each row ties an export to its source and destination
 * formats and, where it departs from the defaults, to traits such as the smallest size or the
 * alpha it takes. The tables act through their constructors while the program initializes its
 * statics.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// Chroma is halved across the row and kept at full height. Define this above the tables, since
// objects in one file are initialized in order of definition.
const Format Planes422 = P3(2, 1);
// For exports that need one whole pair. It sets no block, so an odd width such as 3 has no special
// status here, unlike the C3P3R row below that spells out block and oddStatus.
const Traits FromTwoColumns{.minSize = {2, 1}};

// clang-format off
const AddExports ToPairs{
    {NAMED(ovkiRGBToYCbCr422_8u_C3C2R), C3(), C2(), 0xA5233100},
    {NAMED(ovkiRGBToYCbCr422_8u_P3C2R), P3(), C2(), 0xFD56CD40, {.planesAfterSize = true}},
    {NAMED(ovkiRGBToYCrCb422_8u_C3C2R), C3(), C2(), 0xA158B4C0},
    {NAMED(ovkiRGBToYCrCb422_8u_P3C2R), P3(), C2(), 0x66AE9660, {.planesAfterSize = true}},
    {NAMED(ovkiRGBToYCbCr422_8u_C3P3R), C3(), Planes422, 0x4CA66320, {.minSize = {2, 1}, .block = {2, 1}, .oddStatus = StatusOddSize}},
    {NAMED(ovkiBGRToYCbCr422_8u_C3C2R), C3(), C2(), 0xFE6C7A40, FromTwoColumns},
    {NAMED(ovkiBGRToYCbCr422_8u_AC4C2R), AC4(), C2(), 0x63C65180, FromTwoColumns},
    {NAMED(ovkiBGRToYCbCr422_8u_C3P3R), C3(), Planes422, 0x38BE40E0, FromTwoColumns},
    {NAMED(ovkiBGRToYCbCr422_8u_AC4P3R), AC4(), Planes422, 0x4AAEE720, FromTwoColumns},
    {NAMED(ovkiBGRToCbYCr422_8u_AC4C2R), AC4(), C2(), 0x191C6A0},
    {NAMED(ovkiBGRToCbYCr422_709HDTV_8u_AC4C2R), AC4(), C2(), 0x2BFCDDC0},
    {NAMED(ovkiBGRToCbYCr422_709HDTV_8u_C3C2R), C3(), C2(), 0x11140220},
    {NAMED(ovkiRGBToCbYCr422_8u_C3C2R), C3(), C2(), 0xA12A0CC0},
    {NAMED(ovkiRGBToCbYCr422Gamma_8u_C3C2R), C3(), C2(), 0xBA1876C0},
};

// Rows without a minimum of two columns also accept a single pixel, which the Pairs tests rely on.
const AddExports FromPairs{
    {NAMED(ovkiYCbCr422ToBGR_8u_C2C3R), C2(), C3(), 0x9879B700, FromTwoColumns},
    {NAMED(ovkiYCbCr422ToRGB_8u_C2C3R), C2(), C3(), 0x3D502D60},
    {NAMED(ovkiYCbCr422ToBGR_8u_C2C4R), C2(), C4(), 0x18C010C0, {.minSize = {2, 1}, .parameters = AnyAlpha}},
    {NAMED(ovkiYCbCr422ToRGB_8u_C2C4R), C2(), C4(), 0xA8FB9B20, TakesAlpha},
    {NAMED(ovkiYCbCr422ToRGB_8u_C2P3R), C2(), P3(), 0x1B775CA0, {.planesAfterSize = true}},
    {NAMED(ovkiYCbCr422ToBGR_8u_P3C3R), Planes422, C3(), 0x1D3FB4C0, FromTwoColumns},
    {NAMED(ovkiYCbCr422ToRGB_8u_P3C3R), Planes422, C3(), 0xAD462A40, FromTwoColumns},
    {NAMED(ovkiYCrCb422ToBGR_8u_C2C3R), C2(), C3(), 0xD0D85E40},
    {NAMED(ovkiYCrCb422ToBGR_8u_C2C4R), C2(), C4(), 0xA28AA9E0, TakesAlpha},
    {NAMED(ovkiYCrCb422ToRGB_8u_C2C3R), C2(), C3(), 0x41027FC0},
    {NAMED(ovkiYCrCb422ToRGB_8u_C2C4R), C2(), C4(), 0x58DB4360, TakesAlpha},
    {NAMED(ovkiYCrCb422ToRGB_8u_C2P3R), C2(), P3(), 0x2AD0A8E0, {.planesAfterSize = true}},
    {NAMED(ovkiYCbCr422ToGray_8u_C2C1R), C2(), C1(), 0x5D9E3C00},
    {NAMED(ovkiCbYCr422ToRGB_8u_C2C3R), C2(), C3(), 0xCADBF700},
    {NAMED(ovkiCbYCr422ToBGR_8u_C2C4R), C2(), C4(), 0xE5A85420, TakesAlpha},
    {NAMED(ovkiCbYCr422ToBGR_709HDTV_8u_C2C3R), C2(), C3(), 0x40B32040},
    {NAMED(ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R), C2(), C4(), 0x827D0160, TakesAlpha},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
