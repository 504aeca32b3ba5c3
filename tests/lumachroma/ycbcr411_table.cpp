/*
 * Lists the 4:1:1 exports, whose chroma planes hold one sample for four columns of luma.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// Encoding reports StatusOddSize for a width such as 5, while the decoding rows below accept
// widths from 4 up.
const Traits WholeBlocks{.minSize = {4, 1}, .block = {4, 1}, .oddStatus = StatusOddSize};
const Traits AnyWidth{.minSize = {4, 1}};
const Traits AnyWidthAlpha{.minSize = {4, 1}, .parameters = AnyAlpha};

// clang-format off
const AddExports FourOneOne{
    {NAMED(ovkiBGRToYCbCr411_8u_C3P3R), C3(), P3(4, 1), 0xFCA7C560, WholeBlocks},
    {NAMED(ovkiBGRToYCbCr411_8u_AC4P3R), AC4(), P3(4, 1), 0xCAA98D00, WholeBlocks},
    {NAMED(ovkiYCbCr411ToBGR_8u_P3C3R), P3(4, 1), C3(), 0x57A73500, AnyWidth},
    {NAMED(ovkiYCbCr411ToBGR_8u_P3C4R), P3(4, 1), C4(), 0x49D620, AnyWidthAlpha},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
