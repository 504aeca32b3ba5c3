#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

const Traits PlanesAfterSize{.planesAfterSize = true};

// clang-format off
const AddExports FullResolution{
    {NAMED(ovkiRGBToYUV_8u_C3R), C3(), C3(), 0x60CB0DA0},
    {NAMED(ovkiRGBToYUV_8u_AC4R), AC4(), AC4(), 0xCA65680},
    {NAMED(ovkiRGBToYUV_8u_C3P3R), C3(), P3(), 0x6910CF00, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV_8u_P3R), P3(), P3(), 0x2488A4C0, PlanesAfterSize},
    {NAMED(ovkiRGBToYUV_8u_AC4P4R), C4(), P4(), 0x33300EC0, PlanesAfterSize},
    {NAMED(ovkiYUVToRGB_8u_C3R), C3(), C3(), 0x463EB9C0},
    {NAMED(ovkiYUVToRGB_8u_AC4R), AC4(), AC4(), 0xA07889A0},
    {NAMED(ovkiYUVToRGB_8u_C3C4R), C3(), C4(), 0x1D750420, {.parameters = AnyAlpha}},
    {NAMED(ovkiYUVToRGB_8u_P3C3R), P3(), C3(), 0xC1BA10E0, PlanesAfterSize},
    {NAMED(ovkiYUVToRGB_8u_P3R), P3(), P3(), 0x42666360, PlanesAfterSize},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
