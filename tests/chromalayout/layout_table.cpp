/*
 * Lists the exports that convert between YCbCr layouts, with one row for an export, or for an
 * export with one filter layout. A row gives the function, its source and destination formats, a
 * number and its Traits. The rows go to the constructors of AddExports objects at namespace scope,
 * so they are handed over without a call from here. The arguments of P2 and P3 follow the sampling
 * in the export's name: (2, 1) for 422, (2, 2) for 420, (4, 1) for 411 and (4, 4) for 1620.
 * InBands builds the Traits of the rows that pass a filter layout; the others write theirs in
 * place.
 */
#include "support/export_table.h"

namespace ovk::test {
namespace {

using namespace format;

// The whole image, and the top band, which reads no row outside itself.
Traits InBands(FilterLayout layout, std::string variant, bool planesAfterSize = false) {
  // The lambda captures the layout by value because it outlives this call inside the returned
  // Traits. It ignores the Trial and yields one argument, the layout widened to 64 bits.
  // Designated initialisers must keep the order in which Traits declares its members, so a new one
  // has to go in at its declared place.
  return {.minSize = {2, 2},
          .block = {2, 2},
          .planesAfterSize = planesAfterSize,
          .variant = std::move(variant),
          .parameters = [layout](Trial&) { return Arguments{int64_t{layout}}; }};
}

// clang-format off
const AddExports Repacking{
    {NAMED(ovkiCbYCr422ToYCbCr422_8u_C2R), C2(), C2(), 0x2BA93F80, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr422ToCbYCr422_8u_C2R), C2(), C2(), 0x2BA93F80, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr422ToYCrCb422_8u_C2R), C2(), C2(), 0x6EC53640, {.minSize = {2, 0}, .block = {2, 1}}},
    {NAMED(ovkiCbYCr422ToYCbCr422_8u_C2P3R), C2(), P3(2, 1), 0xC25598E0, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr422_8u_C2P3R), C2(), P3(2, 1), 0x9BFEA60, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCrCb422ToYCbCr422_8u_C2P3R), C2(), P3(2, 1), 0x12663AE0, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr422_8u_P3C2R), P3(2, 1), C2(), 0x2A2A34E0, {.minSize = {2, 1}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr422ToCbYCr422_8u_P3C2R), P3(2, 1), C2(), 0x416604E0, {.minSize = {2, 1}, .block = {2, 1}, .oddStatus = StatusOddSize}},
    {NAMED(ovkiYCbCr422ToYCrCb422_8u_P3C2R), P3(2, 1), C2(), 0x9813CBE0, {.minSize = {2, 0}, .block = {2, 1}}},
    {NAMED(ovkiYCbCr420_8u_P2P3R), P2(2, 2), P3(2, 2), 0xE3D54400, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420_8u_P3P2R), P3(2, 2), P2(2, 2), 0x30D8C2C0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420ToYCrCb420_8u_P2P3R), P2(2, 2), P3(2, 2), 0xE3D54400, {.minSize = {2, 2}, .block = {2, 2}, .planesAfterSize = true}},
    {NAMED(ovkiYCrCb420ToYCbCr420_8u_P3P2R), P3(2, 2), P2(2, 2), 0xEDDB22C0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr411_8u_P2P3R), P2(4, 1), P3(4, 1), 0x650FC1A0, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411_8u_P3P2R), P3(4, 1), P2(4, 1), 0x78FCC960, {.minSize = {4, 0}, .block = {4, 1}}},
};
// A block here is the least common multiple of the two samplings: 422 to 420 joins (2, 1) and (2,
// 2) into {2, 2}, and 422 to 411 joins (2, 1) and (4, 1) into {4, 1}. The least size can differ
// from the block: rows to 411 have a least height of 0, except ovkiYCbCr422ToYCbCr411_8u_C2P3R,
// which has 1.
const AddExports Decimation{
    {NAMED(ovkiYCbCr422ToYCbCr420_8u_C2P2R), C2(), P2(2, 2), 0xC2510FC0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCrCb420_8u_C2P2R), C2(), P2(2, 2), 0xF7815C00, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiCbYCr422ToYCbCr420_8u_C2P2R), C2(), P2(2, 2), 0x8949F20, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCbCr420_8u_C2P3R), C2(), P3(2, 2), 0x3C44DFE0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCrCb422ToYCbCr420_8u_C2P3R), C2(), P3(2, 2), 0x7196BE0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCrCb420_8u_C2P3R), C2(), P3(2, 2), 0x7196BE0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiCbYCr422ToYCbCr420_8u_C2P3R), C2(), P3(2, 2), 0xA643240, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiCbYCr422ToYCrCb420_8u_C2P3R), C2(), P3(2, 2), 0x70A70300, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCbCr420_8u_P3P2R), P3(2, 1), P2(2, 2), 0xA1406F20, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCbCr420_8u_P3R), P3(2, 1), P3(2, 2), 0x4E95BFA0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr422ToYCbCr411_8u_C2P2R), C2(), P2(4, 1), 0x7D0F0860, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr422ToYCbCr411_8u_C2P3R), C2(), P3(4, 1), 0x8BCD780, {.minSize = {4, 1}, .block = {4, 1}}},
    {NAMED(ovkiYCrCb422ToYCbCr411_8u_C2P3R), C2(), P3(4, 1), 0x9717EEC0, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiCbYCr422ToYCbCr411_8u_C2P3R), C2(), P3(4, 1), 0x766A99E0, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr422ToYCbCr411_8u_P3P2R), P3(2, 1), P2(4, 1), 0xF981B520, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr422ToYCbCr411_8u_P3R), P3(2, 1), P3(4, 1), 0xACE51960, {.minSize = {4, 0}, .block = {4, 1}}},
};
// Between 420 and 411 neither sampling contains the other: (2, 2) and (4, 1) need blocks of {4,
// 2}, in both directions. The rows from 420 to 422 need {2, 2}, and those from 411 to 422 need {4,
// 1} with a least height of 0.
const AddExports Resampling{
    {NAMED(ovkiYCbCr420ToYCbCr422_8u_P2C2R), P2(2, 2), C2(), 0x44874BE0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420ToCbYCr422_8u_P2C2R), P2(2, 2), C2(), 0x2E8C1D60, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420ToYCbCr422_8u_P2P3R), P2(2, 2), P3(2, 1), 0x4A2C0B20, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420ToYCbCr422_8u_P3R), P3(2, 2), P3(2, 1), 0x660B8840, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCrCb420ToYCbCr422_8u_P3R), P3(2, 2), P3(2, 1), 0x1E45FBC0, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCrCb420ToYCbCr422_8u_P3C2R), P3(2, 2), C2(), 0xD8735940, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCrCb420ToCbYCr422_8u_P3C2R), P3(2, 2), C2(), 0xA2533A40, {.minSize = {2, 2}, .block = {2, 2}}},
    {NAMED(ovkiYCbCr420ToYCbCr411_8u_P2P3R), P2(2, 2), P3(4, 1), 0xE9335940, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr420ToYCbCr411_8u_P3P2R), P3(2, 2), P2(4, 1), 0xF2B58280, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCrCb420ToYCbCr411_8u_P3P2R), P3(2, 2), P2(4, 1), 0x8D028200, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr411ToYCbCr420_8u_P2P3R), P2(4, 1), P3(2, 2), 0x4269B300, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr411ToYCrCb420_8u_P2P3R), P2(4, 1), P3(2, 2), 0xDBBC9F40, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr411ToYCbCr420_8u_P3P2R), P3(4, 1), P2(2, 2), 0xDEF72BA0, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr411ToYCbCr420_8u_P3R), P3(4, 1), P3(2, 2), 0x874D8EE0, {.minSize = {4, 2}, .block = {4, 2}}},
    {NAMED(ovkiYCbCr411ToYCbCr422_8u_P2C2R), P2(4, 1), C2(), 0xCB078B60, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411ToYCbCr422_8u_P2P3R), P2(4, 1), P3(2, 1), 0x515E8540, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411ToYCbCr422_8u_P3C2R), P3(4, 1), C2(), 0x42DA8300, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411ToYCrCb422_8u_P3C2R), P3(4, 1), C2(), 0x60393580, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411ToYCbCr422_8u_P3R), P3(4, 1), P3(2, 1), 0x7BE59860, {.minSize = {4, 0}, .block = {4, 1}}},
    {NAMED(ovkiYCbCr411ToYCrCb422_8u_P3R), P3(4, 1), P3(2, 1), 0xE9D6BC60, {.minSize = {4, 0}, .block = {4, 1}}},
};
// Sampling alone would ask for {2, 2}, as the same conversions without the filter have in
// Resampling. The eight rows belong to these three exports: the filter from two planes to packed
// 422, in Banded, has {2, 2}.
const AddExports Filtered{
    {NAMED(ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R), P2(2, 2), P3(2, 1), 0x89921600, {.minSize = {2, 8}, .block = {2, 8}}},
    {NAMED(ovkiYCbCr420ToYCbCr422_Filter_8u_P3R), P3(2, 2), P3(2, 1), 0x9C16E880, {.minSize = {2, 8}, .block = {2, 8}}},
    {NAMED(ovkiYCrCb420ToYCbCr422_Filter_8u_P3R), P3(2, 2), P3(2, 1), 0xC3F69540, {.minSize = {2, 8}, .block = {2, 8}}},
};
// Interlaced rows alternate between two fields, and a field needs two luma rows of its own for one
// row of 420 chroma: rows 0 and 2 for one field, 1 and 3 for the other. That makes four rows both
// the least height and the block. All of these rows set oddStatus to StatusOddSize, which in
// Repacking only ovkiYCbCr422ToCbYCr422_8u_P3C2R does.
const AddExports Interlaced{
    {NAMED(ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R), C2(), P3(2, 2), 0x253C1780, {.minSize = {2, 4}, .block = {2, 4}, .oddStatus = StatusOddSize}},
    {NAMED(ovkiYCbCr422To420_Interlace_8u_P3R), P3(2, 1), P3(2, 2), 0x39BDFC60, {.minSize = {2, 4}, .block = {2, 4}, .oddStatus = StatusOddSize}},
    {NAMED(ovkiYCbCr420To422_Interlace_8u_P3R), P3(2, 2), P3(2, 1), 0xF4980080, {.minSize = {2, 4}, .block = {2, 4}, .oddStatus = StatusOddSize}},
    {NAMED(ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R), P3(2, 2), C2(), 0x9122700, {.minSize = {2, 4}, .block = {2, 4}, .oddStatus = StatusOddSize}},
};
// A 1620 chroma sample covers four columns and four rows, hence {4, 4}. ovkiYCbCr411To420_8u_P3R
// has {4, 4} too, although its samplings need only {4, 2}, which the opposite direction has. Do
// not merge it with ovkiYCbCr411ToYCbCr420_8u_P3R in Resampling: the formats are the same, but
// that one has {4, 2} and sets no oddStatus, where these rows set StatusBadSize.
const AddExports Sampling1620{
    {NAMED(ovkiYCbCr1620To420_8u_P3R), P3(4, 4), P3(2, 2), 0xFBB16420, {.minSize = {4, 4}, .block = {4, 4}, .oddStatus = StatusBadSize}},
    {NAMED(ovkiYCbCr411To420_8u_P3R), P3(4, 1), P3(2, 2), 0x58226540, {.minSize = {4, 4}, .block = {4, 4}, .oddStatus = StatusBadSize}},
    {NAMED(ovkiYCbCr420To1620_8u_P3R), P3(2, 2), P3(4, 4), 0xB4A5D980, {.minSize = {4, 4}, .block = {4, 4}, .oddStatus = StatusBadSize}},
    {NAMED(ovkiYCbCr420To411_8u_P3R), P3(2, 2), P3(4, 1), 0x458E2FA0, {.minSize = {4, 2}, .block = {4, 2}, .oddStatus = StatusBadSize}},
};
// Each export has two rows because the layout is an argument and not part of its name; the variant
// tells the first band from the whole image. Middle and last bands also write rows above their own
// start, so they are tested in band_filter_test.cpp, with a whole image around them. The flag
// planesAfterSize, set here by `true`, does not describe the argument order: those tests pass the
// planes before the size.
const AddExports Banded{
    {NAMED(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R), P2(2, 2), C2(), 0xDCCDD0A0, InBands(FilterLayoutWhole, "")},
    {NAMED(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R), P2(2, 2), C2(), 0xD9705520, InBands(FilterLayoutFirst, "First")},
    {NAMED(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R), P2(2, 2), P3(2, 2), 0xA9F48AA0, InBands(FilterLayoutWhole, "", true)},
    {NAMED(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R), P2(2, 2), P3(2, 2), 0x84B7EFA0, InBands(FilterLayoutFirst, "First", true)},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
