#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports FullResolution{
    {NAMED(ovkiYCbCrToRGB_8u_C3R), C3(), C3(), 0xD53B6540},
    {NAMED(ovkiYCbCrToRGB_8u_AC4R), AC4(), AC4(), 0xB115FFE0},
    {NAMED(ovkiYCbCrToRGB_8u_P3C3R), P3(), C3(), 0x0E98EDA0},
    {NAMED(ovkiYCbCrToBGR_8u_P3C3R), P3(), C3(), 0x6C58EE20},
    {NAMED(ovkiYCbCrToRGB_8u_P3C4R), P3(), C4(), 0xFCA9E3E0, {.planesAfterSize = true, .parameters = AnyAlpha}},
    {NAMED(ovkiYCbCrToBGR_8u_P3C4R), P3(), C4(), 0x36461400, TakesAlpha},
    {NAMED(ovkiYCbCrToRGB_8u_P3R), P3(), P3(), 0x84695C60, {.planesAfterSize = true}},
    {NAMED(ovkiYCbCrToBGR_709CSC_8u_P3C3R), P3(), C3(), 0x7CDC71C0},
    {NAMED(ovkiYCbCrToBGR_709CSC_8u_P3C4R), P3(), C4(), 0x3EF2B0E0, TakesAlpha},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
