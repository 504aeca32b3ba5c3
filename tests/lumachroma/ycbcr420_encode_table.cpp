/*
 * Describes the exports that encode RGB or BGR into 4:2:0, with three planes or with luma and
 * interleaved chroma. The rows share the 2 by 2 block and StatusOddSize, and differ in the
 * smallest size they accept.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// Needs one whole block, so a single row or column is below the minimum.
const Traits From2x2{.minSize = {2, 2}, .block = {2, 2}, .oddStatus = StatusOddSize};
// Keeps the default minimum, so a size with no whole block is not ruled out by minSize. The
// two-plane 709CSC rows do not belong here and take From2x2.
const Traits From1x1{.block = {2, 2}, .oddStatus = StatusOddSize};
// For the one three-plane row, RGB from C3, that has no 2 by 2 minimum.
const Traits PlanesAfterSize{.block = {2, 2}, .oddStatus = StatusOddSize, .planesAfterSize = true};

// clang-format off
const AddExports To420{
    {NAMED(ovkiBGRToYCbCr420_8u_C3P3R), C3(), P3(2, 2), 0xE41E9EC0, From2x2},
    {NAMED(ovkiBGRToYCbCr420_8u_AC4P3R), AC4(), P3(2, 2), 0xEDA8E960, From2x2},
    {NAMED(ovkiBGRToYCrCb420_8u_C3P3R), C3(), P3(2, 2), 0xCBDF8D40, From2x2},
    {NAMED(ovkiBGRToYCrCb420_8u_AC4P3R), AC4(), P3(2, 2), 0xFCFC80A0, From2x2},
    {NAMED(ovkiRGBToYCrCb420_8u_AC4P3R), AC4(), P3(2, 2), 0xD32BA520, From2x2},
    {NAMED(ovkiBGRToYCbCr420_709CSC_8u_C3P3R), C3(), P3(2, 2), 0xE5304C60, From2x2},
    {NAMED(ovkiBGRToYCbCr420_709CSC_8u_AC4P3R), AC4(), P3(2, 2), 0x8F14200, From2x2},
    {NAMED(ovkiBGRToYCrCb420_709CSC_8u_C3P3R), C3(), P3(2, 2), 0xDC945FE0, From2x2},
    {NAMED(ovkiBGRToYCrCb420_709CSC_8u_AC4P3R), AC4(), P3(2, 2), 0x9FCA0800, From2x2},
    {NAMED(ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R), AC4(), P3(2, 2), 0x25D15180, From2x2},
    {NAMED(ovkiRGBToYCbCr420_8u_C3P3R), C3(), P3(2, 2), 0xF3B962A0, PlanesAfterSize},
    {NAMED(ovkiBGRToYCbCr420_8u_C3P2R), C3(), P2(2, 2), 0x406B6DC0, From1x1},
    {NAMED(ovkiBGRToYCbCr420_8u_AC4P2R), AC4(), P2(2, 2), 0x651579E0, From1x1},
    {NAMED(ovkiRGBToYCbCr420_8u_C3P2R), C3(), P2(2, 2), 0x93AE0760, From1x1},
    {NAMED(ovkiRGBToYCbCr420_8u_C4P2R), C4(), P2(2, 2), 0x5A82760, From1x1},
    {NAMED(ovkiBGRToYCbCr420_709CSC_8u_C3P2R), C3(), P2(2, 2), 0x17472FC0, From2x2},
    {NAMED(ovkiBGRToYCbCr420_709CSC_8u_AC4P2R), AC4(), P2(2, 2), 0x88A7D6C0, From2x2},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
