/*
 * Lists the exports that convert from RGB or BGR to LUV and back, one table for each direction. A
 * row names the export, its source and destination formats, and either a 32-bit constant or
 * VariesByProcessor, with RoundsSteps added on some rows. Nothing here refers to the two tables
 * again, so they take effect through their construction during static initialization.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports FromRgb{
    {NAMED(ovkiBGRToLUV_32f_C3R), C3(F32), C3(F32), VariesByProcessor},
    {NAMED(ovkiRGBToLUV_32f_C3R), C3(F32), C3(F32), VariesByProcessor},
    {NAMED(ovkiRGBToLUV_32f_AC4R), AC4(F32), AC4(F32), VariesByProcessor},
    {NAMED(ovkiBGRToLUV_8u_C3R), C3(), C3(), 0x8062F0A0},
    {NAMED(ovkiRGBToLUV_8u_C3R), C3(), C3(), 0xC307E0C0},
    {NAMED(ovkiRGBToLUV_8u_AC4R), AC4(), AC4(), 0x5D4589E0},
    {NAMED(ovkiRGBToLUV_16u_C3R), C3(U16), C3(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToLUV_16u_AC4R), AC4(U16), AC4(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToLUV_16s_C3R), C3(S16), C3(S16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToLUV_16s_AC4R), AC4(S16), AC4(S16), VariesByProcessor, RoundsSteps},
};

// The marks do not mirror the table above. Here the float rows have constants and RoundsSteps, and
// only BGR has a constant among the 8-bit rows.
const AddExports ToRgb{
    {NAMED(ovkiLUVToBGR_32f_C3R), C3(F32), C3(F32), 0x87CF1BC0, RoundsSteps},
    {NAMED(ovkiLUVToRGB_32f_C3R), C3(F32), C3(F32), 0x34AE7D40, RoundsSteps},
    {NAMED(ovkiLUVToRGB_32f_AC4R), AC4(F32), AC4(F32), 0x19F7F7A0, RoundsSteps},
    {NAMED(ovkiLUVToBGR_8u_C3R), C3(), C3(), 0x497C94A0},
    {NAMED(ovkiLUVToRGB_8u_C3R), C3(), C3(), VariesByProcessor},
    {NAMED(ovkiLUVToRGB_8u_AC4R), AC4(), AC4(), VariesByProcessor},
    {NAMED(ovkiLUVToRGB_16u_C3R), C3(U16), C3(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiLUVToRGB_16u_AC4R), AC4(U16), AC4(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiLUVToRGB_16s_C3R), C3(S16), C3(S16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiLUVToRGB_16s_AC4R), AC4(S16), AC4(S16), VariesByProcessor, RoundsSteps},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
