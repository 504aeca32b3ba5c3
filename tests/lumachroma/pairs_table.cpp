#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

const Format Planes422 = P3(2, 1);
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
// clang-format on

}  // namespace
}  // namespace ovk::test
