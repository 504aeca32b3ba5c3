/*
 * Describes the exports that decode 4:2:0 images, with chroma either in two planes of its own or
 * interleaved in one. The traits differ in whether alpha is a parameter and in the AfterSize
 * flags, while the 2 by 2 block and the status for odd sizes are common to the rows.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// Used by the three-plane rows without alpha. No minimum size is set, unlike most of the encoding
// rows.
const Traits Planes{.block = {2, 2}, .oddStatus = StatusOddSize, .planesAfterSize = true};
const Traits PlanesAlpha{
    .block = {2, 2}, .oddStatus = StatusOddSize, .planesAfterSize = true, .parameters = AnyAlpha};
// The two-plane rows leave planesAfterSize unset.
const Traits Pairs{.block = {2, 2}, .oddStatus = StatusOddSize};
const Traits PairsAlpha{.block = {2, 2}, .oddStatus = StatusOddSize, .parameters = AnyAlpha};
// Used by the two YCrCb rows with alpha; the YCbCr ones take PairsAlpha, so the two are not
// interchangeable.
const Traits PairsAlphaAfterSize{
    .block = {2, 2}, .oddStatus = StatusOddSize, .imagesAfterSize = true, .parameters = AnyAlpha};

// clang-format off
const AddExports From420{
    {NAMED(ovkiYCbCr420ToBGR_8u_P3C3R), P3(2, 2), C3(), 0xBD53740, Planes},
    {NAMED(ovkiYCbCr420ToRGB_8u_P3C3R), P3(2, 2), C3(), 0xE772A740, Planes},
    {NAMED(ovkiYCbCr420ToBGR_8u_P3C4R), P3(2, 2), C4(), 0xEB75E100, PlanesAlpha},
    {NAMED(ovkiYCrCb420ToRGB_8u_P3C4R), P3(2, 2), C4(), 0x2DD007C0, PlanesAlpha},
    {NAMED(ovkiYCbCr420ToBGR_709CSC_8u_P3C3R), P3(2, 2), C3(), 0x1B8756E0, Planes},
    {NAMED(ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R), P3(2, 2), C4(), 0x1A64B880, PlanesAlpha},
    {NAMED(ovkiYCrCb420ToBGR_Filter_8u_P3C4R), P3(2, 2), C4(), 0xB45DFB60, PlanesAlpha},
    {NAMED(ovkiYCbCr420ToBGR_8u_P2C3R), P2(2, 2), C3(), 0x96CB1E60, Pairs},
    {NAMED(ovkiYCbCr420ToBGR_8u_P2C4R), P2(2, 2), C4(), 0xA3EE0700, PairsAlpha},
    {NAMED(ovkiYCbCr420ToRGB_8u_P2C3R), P2(2, 2), C3(), 0x727F060, Pairs},
    {NAMED(ovkiYCbCr420ToRGB_8u_P2C4R), P2(2, 2), C4(), 0xB304E300, PairsAlpha},
    {NAMED(ovkiYCrCb420ToBGR_8u_P2C3R), P2(2, 2), C3(), 0xDA6ED880, Pairs},
    {NAMED(ovkiYCrCb420ToBGR_8u_P2C4R), P2(2, 2), C4(), 0xA88DB700, PairsAlphaAfterSize},
    {NAMED(ovkiYCrCb420ToRGB_8u_P2C3R), P2(2, 2), C3(), 0x9299800, Pairs},
    {NAMED(ovkiYCrCb420ToRGB_8u_P2C4R), P2(2, 2), C4(), 0x50F9C880, PairsAlphaAfterSize},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
