#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports Xyz{
    {NAMED(ovkiRGBToXYZ_8u_C3R), C3(), C3(), 0x245226C0},
    {NAMED(ovkiRGBToXYZ_8u_AC4R), AC4(), AC4(), 0xDB525F00},
    {NAMED(ovkiRGBToXYZ_16u_C3R), C3(U16), C3(U16), 0xF1F06D40, RoundsSteps},
    {NAMED(ovkiRGBToXYZ_16u_AC4R), AC4(U16), AC4(U16), 0x70FF7CC0, RoundsSteps},
    {NAMED(ovkiRGBToXYZ_16s_C3R), C3(S16), C3(S16), 0x0CE155E0, RoundsSteps},
    {NAMED(ovkiRGBToXYZ_16s_AC4R), AC4(S16), AC4(S16), 0xC7B7B9A0, RoundsSteps},
    {NAMED(ovkiRGBToXYZ_32f_C3R), C3(F32), C3(F32), 0xD6345CE0, RoundsSteps},
    {NAMED(ovkiRGBToXYZ_32f_AC4R), AC4(F32), AC4(F32), 0x79B22A40, RoundsSteps},
    {NAMED(ovkiXYZToRGB_8u_C3R), C3(), C3(), 0x4B8EB800},
    {NAMED(ovkiXYZToRGB_8u_AC4R), AC4(), AC4(), 0xF9B93E00},
    {NAMED(ovkiXYZToRGB_16u_C3R), C3(U16), C3(U16), 0x0C11F7A0, RoundsSteps},
    {NAMED(ovkiXYZToRGB_16u_AC4R), AC4(U16), AC4(U16), 0xF6440560, RoundsSteps},
    {NAMED(ovkiXYZToRGB_16s_C3R), C3(S16), C3(S16), 0xBE033A80, RoundsSteps},
    {NAMED(ovkiXYZToRGB_16s_AC4R), AC4(S16), AC4(S16), 0x51F0B400, RoundsSteps},
    {NAMED(ovkiXYZToRGB_32f_C3R), C3(F32), C3(F32), 0xAD2F2DE0, RoundsSteps},
    {NAMED(ovkiXYZToRGB_32f_AC4R), AC4(F32), AC4(F32), 0x99ED3820, RoundsSteps},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
