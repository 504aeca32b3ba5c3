/*
 * Registers the YCoCg conversions for the shared export trials in two tables, one for the plain
 * transform and one for the reversible lifting form. Rows give the entry point, its source and
 * destination formats, a 32-bit number and optional traits. Forward conversions read interleaved
 * pixels and write three planes; the inverse ones do the opposite, and those that write four
 * channels also need an alpha argument.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// Sets the smallest size to 0 x 0 for the rows that name it; other rows keep what their own traits
// or the default say.
const Traits Unsized{.minSize = {0, 0}};
// Naming other traits replaces the whole value, so a row that needs both the zero minimum and an
// alpha has to use this combined one.
const Traits UnsizedAlpha{.minSize = {0, 0}, .parameters = AnyAlpha};

// clang-format off
const AddExports Plain{
    {NAMED(ovkiRGBToYCoCg_8u_C3P3R), C3(), P3(), 0x6F305F20},
    {NAMED(ovkiYCoCgToRGB_8u_P3C3R), P3(), C3(), 0x3B9EA140, Unsized},
    {NAMED(ovkiBGRToYCoCg_8u16s_C3P3R), C3(), P3(S16), 0xED10EAA0},
    {NAMED(ovkiBGRToYCoCg_8u16s_C4P3R), C4(), P3(S16), 0xC5D3CC20},
    {NAMED(ovkiYCoCgToBGR_16s8u_P3C3R), P3(S16), C3(), 0x56DDA520, Unsized},
    {NAMED(ovkiYCoCgToBGR_16s8u_P3C4R), P3(S16), C4(), 0xCBA63180, UnsizedAlpha},
    {NAMED(ovkiSBGRToYCoCg_16s32s_C3P3R), C3(S16), P3(S32), 0x159977E0},
    {NAMED(ovkiSBGRToYCoCg_16s32s_C4P3R), C4(S16), P3(S32), 0xCCEEF380, Unsized},
    {NAMED(ovkiSBGRToYCoCg_16s_C3P3R), C3(S16), P3(S16), 0xBEA70720},
    {NAMED(ovkiSBGRToYCoCg_16s_C4P3R), C4(S16), P3(S16), 0x2DF7C040},
    {NAMED(ovkiYCoCgToSBGR_32s16s_P3C3R), P3(S32), C3(S16), 0x8AEDA140},
    {NAMED(ovkiYCoCgToSBGR_32s16s_P3C4R), P3(S32), C4(S16), 0xEEB1AB40, TakesAlpha},
    {NAMED(ovkiYCoCgToSBGR_16s_P3C3R), P3(S16), C3(S16), 0x340B2820, Unsized},
    {NAMED(ovkiYCoCgToSBGR_16s_P3C4R), P3(S16), C4(S16), 0xCC18EE00, TakesAlpha},
};

// Here every C4 destination takes UnsizedAlpha. The planes are wider than the samples, 16s for 8u
// and 32s for 16s, except in the last four rows, where both sides are 16s.
const AddExports Reversible{
    {NAMED(ovkiBGRToYCoCg_Rev_8u16s_C3P3R), C3(), P3(S16), 0x6F33DAC0},
    {NAMED(ovkiBGRToYCoCg_Rev_8u16s_C4P3R), C4(), P3(S16), 0x911568E0},
    {NAMED(ovkiYCoCgToBGR_Rev_16s8u_P3C3R), P3(S16), C3(), 0x21766860, Unsized},
    {NAMED(ovkiYCoCgToBGR_Rev_16s8u_P3C4R), P3(S16), C4(), 0xCFC4F340, UnsizedAlpha},
    {NAMED(ovkiSBGRToYCoCg_Rev_16s32s_C3P3R), C3(S16), P3(S32), 0x8CBB9240},
    {NAMED(ovkiSBGRToYCoCg_Rev_16s32s_C4P3R), C4(S16), P3(S32), 0xDC2D46A0, Unsized},
    {NAMED(ovkiYCoCgToSBGR_Rev_32s16s_P3C3R), P3(S32), C3(S16), 0xAFF0C1E0, Unsized},
    {NAMED(ovkiYCoCgToSBGR_Rev_32s16s_P3C4R), P3(S32), C4(S16), 0xD58B5700, UnsizedAlpha},
    {NAMED(ovkiSBGRToYCoCg_Rev_16s_C3P3R), C3(S16), P3(S16), 0x3D4AA400, Unsized},
    {NAMED(ovkiSBGRToYCoCg_Rev_16s_C4P3R), C4(S16), P3(S16), 0x97D62360, Unsized},
    {NAMED(ovkiYCoCgToSBGR_Rev_16s_P3C3R), P3(S16), C3(S16), 0x9DAC6540, Unsized},
    {NAMED(ovkiYCoCgToSBGR_Rev_16s_P3C4R), P3(S16), C4(S16), 0x23545120, UnsizedAlpha},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
