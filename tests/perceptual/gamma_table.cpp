/*
 * Hands rows for the gamma exports to AddExports objects, which do their work by being
 * constructed, since nothing here calls them. A row ties an export to its source layout, its
 * destination layout or InPlace(), a recorded 32-bit value and its traits. The integer rows use
 * TestsSteps as it stands, while the float rows need traits that also supply the two range
 * arguments. A C3 or P3 form shares its recorded value with its in-place twin, but the AC4 twins
 * have separate values.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// valueMin and valueMax.
Arguments UnitRangeParameters(Trial& /*trial*/) { return {0.0f, 1.0f}; }
// The float exports take a minimum and a maximum after the size, so their rows need a parameter
// callback that the integer rows do without. The minimum must be below the maximum: a range such
// as 1 to 1 gives StatusBadRange instead of converted samples.
const Traits UnitRange{.testsSteps = true, .parameters = UnitRangeParameters};

// clang-format off
const AddExports IntegerGamma{
    {NAMED(ovkiGammaFwd_8u_C3R), C3(), C3(), 0x95836920, TestsSteps},
    {NAMED(ovkiGammaFwd_8u_C3IR), C3(), InPlace(), 0x95836920, TestsSteps},
    {NAMED(ovkiGammaFwd_8u_AC4R), AC4(), AC4(), 0x7886C840, TestsSteps},
    {NAMED(ovkiGammaFwd_8u_AC4IR), AC4(), InPlace(), 0x665DEC80, TestsSteps},
    {NAMED(ovkiGammaFwd_8u_P3R), P3(), P3(), 0xB903F6C0, TestsSteps},
    {NAMED(ovkiGammaFwd_8u_IP3R), P3(), InPlace(), 0xB903F6C0, TestsSteps},
    {NAMED(ovkiGammaInv_8u_C3R), C3(), C3(), 0x0A84D200, TestsSteps},
    {NAMED(ovkiGammaInv_8u_C3IR), C3(), InPlace(), 0x0A84D200, TestsSteps},
    {NAMED(ovkiGammaInv_8u_AC4R), AC4(), AC4(), 0xCE791BC0, TestsSteps},
    {NAMED(ovkiGammaInv_8u_AC4IR), AC4(), InPlace(), 0xFB2DEB00, TestsSteps},
    {NAMED(ovkiGammaInv_8u_P3R), P3(), P3(), 0x27498D60, TestsSteps},
    {NAMED(ovkiGammaInv_8u_IP3R), P3(), InPlace(), 0x27498D60, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_C3R), C3(U16), C3(U16), 0x978A47E0, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_C3IR), C3(U16), InPlace(), 0x978A47E0, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_AC4R), AC4(U16), AC4(U16), 0x34D44760, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_AC4IR), AC4(U16), InPlace(), 0xDF406F40, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_P3R), P3(U16), P3(U16), 0xA5209A20, TestsSteps},
    {NAMED(ovkiGammaFwd_16u_IP3R), P3(U16), InPlace(), 0xA5209A20, TestsSteps},
    {NAMED(ovkiGammaInv_16u_C3R), C3(U16), C3(U16), 0x17A732C0, TestsSteps},
    {NAMED(ovkiGammaInv_16u_C3IR), C3(U16), InPlace(), 0x17A732C0, TestsSteps},
    {NAMED(ovkiGammaInv_16u_AC4R), AC4(U16), AC4(U16), 0x05FCF7E0, TestsSteps},
    {NAMED(ovkiGammaInv_16u_AC4IR), AC4(U16), InPlace(), 0x129491C0, TestsSteps},
    {NAMED(ovkiGammaInv_16u_P3R), P3(U16), P3(U16), 0xA6881180, TestsSteps},
    {NAMED(ovkiGammaInv_16u_IP3R), P3(U16), InPlace(), 0xA6881180, TestsSteps},
};

// Forward C3 and P3 share one value here, but inverse C3 and P3 do not, because the float forms
// may differ in the last bit. A new value for one inverse layout therefore says nothing about the
// other.
const AddExports FloatGamma{
    {NAMED(ovkiGammaFwd_32f_C3R), C3(F32), C3(F32), 0xFD825000, UnitRange},
    {NAMED(ovkiGammaFwd_32f_C3IR), C3(F32), InPlace(), 0xFD825000, UnitRange},
    {NAMED(ovkiGammaFwd_32f_AC4R), AC4(F32), AC4(F32), 0x74993180, UnitRange},
    {NAMED(ovkiGammaFwd_32f_AC4IR), AC4(F32), InPlace(), 0x032FB680, UnitRange},
    {NAMED(ovkiGammaFwd_32f_P3R), P3(F32), P3(F32), 0xFD825000, UnitRange},
    {NAMED(ovkiGammaFwd_32f_IP3R), P3(F32), InPlace(), 0xFD825000, UnitRange},
    {NAMED(ovkiGammaInv_32f_C3R), C3(F32), C3(F32), 0xCB4FD740, UnitRange},
    {NAMED(ovkiGammaInv_32f_C3IR), C3(F32), InPlace(), 0xCB4FD740, UnitRange},
    {NAMED(ovkiGammaInv_32f_AC4R), AC4(F32), AC4(F32), 0xCE92C260, UnitRange},
    {NAMED(ovkiGammaInv_32f_AC4IR), AC4(F32), InPlace(), 0x812D6C20, UnitRange},
    {NAMED(ovkiGammaInv_32f_P3R), P3(F32), P3(F32), 0x166475C0, UnitRange},
    {NAMED(ovkiGammaInv_32f_IP3R), P3(F32), InPlace(), 0x166475C0, UnitRange},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
