#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports PhotoYcc{
    {NAMED(ovkiRGBToYCC_8u_C3R), C3(), C3(), 0xCD418420},
    {NAMED(ovkiRGBToYCC_8u_AC4R), AC4(), AC4(), 0x21BEA780},
    {NAMED(ovkiRGBToYCC_16u_C3R), C3(U16), C3(U16), 0x5CA5BCE0, RoundsSteps},
    {NAMED(ovkiRGBToYCC_16u_AC4R), AC4(U16), AC4(U16), 0x5470D4E0, RoundsSteps},
    {NAMED(ovkiRGBToYCC_16s_C3R), C3(S16), C3(S16), 0x155A7760, RoundsSteps},
    {NAMED(ovkiRGBToYCC_16s_AC4R), AC4(S16), AC4(S16), 0x4DF2EF80, RoundsSteps},
    {NAMED(ovkiRGBToYCC_32f_C3R), C3(F32), C3(F32), 0xC21E82C0, RoundsSteps},
    {NAMED(ovkiRGBToYCC_32f_AC4R), AC4(F32), AC4(F32), 0x62C38560, RoundsSteps},
    {NAMED(ovkiYCCToRGB_8u_C3R), C3(), C3(), 0x41B69A40},
    {NAMED(ovkiYCCToRGB_8u_AC4R), AC4(), AC4(), 0x85FDDCA0},
    {NAMED(ovkiYCCToRGB_16u_C3R), C3(U16), C3(U16), 0x6CBAF1C0, RoundsSteps},
    {NAMED(ovkiYCCToRGB_16u_AC4R), AC4(U16), AC4(U16), 0xD8DD11C0, RoundsSteps},
    {NAMED(ovkiYCCToRGB_16s_C3R), C3(S16), C3(S16), 0xD372EDA0, RoundsSteps},
    {NAMED(ovkiYCCToRGB_16s_AC4R), AC4(S16), AC4(S16), 0x8B8AC880, RoundsSteps},
    {NAMED(ovkiYCCToRGB_32f_C3R), C3(F32), C3(F32), 0xE9562800, RoundsSteps},
    {NAMED(ovkiYCCToRGB_32f_AC4R), AC4(F32), AC4(F32), 0x74389F80, RoundsSteps},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
