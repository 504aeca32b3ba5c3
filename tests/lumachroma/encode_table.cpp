#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// clang-format off
const AddExports FullResolution{
    {NAMED(ovkiRGBToYCbCr_8u_C3R), C3(), C3(), 0x054995E0},
    {NAMED(ovkiRGBToYCbCr_8u_AC4R), AC4(), AC4(), 0x24FFBA20},
    {NAMED(ovkiRGBToYCbCr_8u_C3P3R), C3(), P3(), 0x1AD7C0A0},
    {NAMED(ovkiRGBToYCbCr_8u_AC4P3R), AC4(), P3(), 0xBDD78040},
    {NAMED(ovkiRGBToYCbCr_8u_P3R), P3(), P3(), 0x26CD0AC0, {.planesAfterSize = true}},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
