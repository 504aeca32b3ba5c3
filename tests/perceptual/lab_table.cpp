#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports Lab{
    {NAMED(ovkiBGRToLab_32f_C3R), C3(F32), C3(F32), 0xD557B340},
    {NAMED(ovkiRGBToLab_32f_C3R), C3(F32), C3(F32), 0x792E0380},
    {NAMED(ovkiBGRToLab_8u_C3R), C3(), C3(), 0xBED8EBE0},
    {NAMED(ovkiRGBToLab_8u_C3R), C3(), C3(), 0x19F66AC0},
    {NAMED(ovkiBGRToLab_8u16u_C3R), C3(), C3(U16), 0x5A870660},
    {NAMED(ovkiLabToBGR_32f_C3R), C3(F32), C3(F32), 0x184C86E0},
    {NAMED(ovkiLabToRGB_32f_C3R), C3(F32), C3(F32), 0xD426EBE0},
    {NAMED(ovkiLabToBGR_8u_C3R), C3(), C3(), 0x5E82D920},
    {NAMED(ovkiLabToRGB_8u_C3R), C3(), C3(), 0x0ED99620},
    {NAMED(ovkiLabToBGR_16u8u_C3R), C3(U16), C3(), 0x35234D40},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
