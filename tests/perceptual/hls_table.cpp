/*
 * Lists the HLS exports in two groups, the RGB forms in 8-bit, 16-bit and float and the BGR forms
 * in 8-bit. Integer conversions to HLS are marked VariesByProcessor instead of carrying a fixed
 * value, as their saturation can rest on a reciprocal estimate that differs between processors.
 * The float conversions to HLS and the conversions back have fixed values. Step handling also
 * differs by group, so a row can't be copied from one to the other without checking its traits.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports Rgb{
    {NAMED(ovkiRGBToHLS_8u_C3R), C3(), C3(), VariesByProcessor},
    {NAMED(ovkiRGBToHLS_8u_AC4R), AC4(), AC4(), VariesByProcessor},
    {NAMED(ovkiRGBToHLS_16u_C3R), C3(U16), C3(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToHLS_16u_AC4R), AC4(U16), AC4(U16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToHLS_16s_C3R), C3(S16), C3(S16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToHLS_16s_AC4R), AC4(S16), AC4(S16), VariesByProcessor, RoundsSteps},
    {NAMED(ovkiRGBToHLS_32f_C3R), C3(F32), C3(F32), 0x6BB919A0, RoundsSteps},
    {NAMED(ovkiRGBToHLS_32f_AC4R), AC4(F32), AC4(F32), 0x75AF5D60, RoundsSteps},
    {NAMED(ovkiHLSToRGB_8u_C3R), C3(), C3(), 0xB6CA21E0},
    {NAMED(ovkiHLSToRGB_8u_AC4R), AC4(), AC4(), 0xE40D3F20},
    {NAMED(ovkiHLSToRGB_16u_C3R), C3(U16), C3(U16), 0x419A0020, RoundsSteps},
    {NAMED(ovkiHLSToRGB_16u_AC4R), AC4(U16), AC4(U16), 0xD758A3C0, RoundsSteps},
    {NAMED(ovkiHLSToRGB_16s_C3R), C3(S16), C3(S16), 0x0961A4E0, RoundsSteps},
    {NAMED(ovkiHLSToRGB_16s_AC4R), AC4(S16), AC4(S16), 0x780166E0, RoundsSteps},
    {NAMED(ovkiHLSToRGB_32f_C3R), C3(F32), C3(F32), 0x2F0DA600, RoundsSteps},
    {NAMED(ovkiHLSToRGB_32f_AC4R), AC4(F32), AC4(F32), 0x64F43BC0, RoundsSteps},
};

// The AC4P4R forms read C4(), not AC4(), and the AP4 forms use P4(), because these conversions
// carry the fourth channel through to the result. TestsSteps fits this group: its exports answer a
// zero or negative step with StatusBadStep.
const AddExports Bgr{
    {NAMED(ovkiBGRToHLS_8u_AC4P4R), C4(), P4(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_AC4R), AC4(), AC4(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_AP4C4R), P4(), C4(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_AP4R), P4(), P4(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_C3P3R), C3(), P3(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_P3C3R), P3(), C3(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiBGRToHLS_8u_P3R), P3(), P3(), VariesByProcessor, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_AC4P4R), C4(), P4(), 0x9BD08D20, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_AP4C4R), P4(), C4(), 0x94EE5620, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_AP4R), P4(), P4(), 0x3487D320, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_C3P3R), C3(), P3(), 0x0D22AD60, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_P3C3R), P3(), C3(), 0xFB6605E0, TestsSteps},
    {NAMED(ovkiHLSToBGR_8u_P3R), P3(), P3(), 0x8558AB20, TestsSteps},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
