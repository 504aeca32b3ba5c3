#include "support/export_table.h"
#include "support/trial.h"

namespace ovk::test {
namespace {

using namespace format;

// The Bayer functions take the whole image and a region of it: here the region is all of it.
void WholeImageFirst(Arguments& arguments) {
  const ImageSize size = std::get<ImageSize>(arguments[4]);
  Arguments reordered{arguments[0], ImageRect{0, 0, size.width, size.height},
                      size,         arguments[1],
                      arguments[2], arguments[3]};
  reordered.insert(reordered.end(), arguments.begin() + 5, arguments.end());
  arguments = reordered;
}

Arguments AnyGrid(Trial& trial) {
  return {int64_t{trial.dice().Between(0, 3)}, int64_t{trial.dice().Bits()}};
}

// The grid and a work buffer of the least size: 30 rows of the width and 6 samples more.
template <int SampleBytes>
Arguments GridAndBuffer(Trial& trial) {
  const Buffer& buffer =
      trial.Allocate(std::max(trial.size.width + 6, 1) * SampleBytes, 30, SampleBytes);
  return {int64_t{trial.dice().Between(0, 3)}, static_cast<void*>(buffer.origin()),
          int64_t{buffer.step()}};
}

// clang-format off
const AddExports Demosaicing{
    {NAMED(ovkiCFAToRGB_8u_C1C3R), C1(), C3(), 0x401CB1E0,
     {.minSize = {2, 2}, .parameters = AnyGrid, .rearrange = WholeImageFirst}},
    {NAMED(ovkiCFAToRGB_16u_C1C3R), C1(U16), C3(U16), 0xA6095CC0,
     {.minSize = {2, 2}, .roundsSteps = true, .parameters = AnyGrid, .rearrange = WholeImageFirst}},
    {NAMED(ovkiDemosaicAHD_8u_C1C3R), C1(), C3(), 0xD2C5DA80,
     {.minSize = {5, 5}, .parameters = GridAndBuffer<1>, .rearrange = WholeImageFirst}},
    {NAMED(ovkiDemosaicAHD_16u_C1C3R), C1(U16), C3(U16), 0x50081840,
     {.minSize = {5, 5}, .sampleSteps = true, .parameters = GridAndBuffer<2>,
      .rearrange = WholeImageFirst}},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
