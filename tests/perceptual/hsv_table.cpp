#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports Hsv{
    {NAMED(ovkiRGBToHSV_8u_C3R), C3(), C3(), VariesByProcessor},
    {NAMED(ovkiRGBToHSV_8u_AC4R), AC4(), AC4(), VariesByProcessor},
    {NAMED(ovkiRGBToHSV_16u_C3R), C3(U16), C3(U16), 0x20D9E320, RoundsSteps},
    {NAMED(ovkiRGBToHSV_16u_AC4R), AC4(U16), AC4(U16), 0x896DF7E0, RoundsSteps},
    {NAMED(ovkiHSVToRGB_8u_C3R), C3(), C3(), 0xB0D5AD00},
    {NAMED(ovkiHSVToRGB_8u_AC4R), AC4(), AC4(), 0xEE83E940},
    {NAMED(ovkiHSVToRGB_16u_C3R), C3(U16), C3(U16), 0xFFEED200, RoundsSteps},
    {NAMED(ovkiHSVToRGB_16u_AC4R), AC4(U16), AC4(U16), 0x05085620, RoundsSteps},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
