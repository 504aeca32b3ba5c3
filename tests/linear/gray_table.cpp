/*
 * Registers the gray conversions for the shared export trials. A row joins an entry point to its
 * source and destination formats, a 32-bit number and, where the defaults do not suit, a Traits
 * value. The traits supply what an entry point takes besides its images: AnyWeights draws three
 * weights for ColorToGray, FloatAlpha an alpha for the 32f C4 row. They are defined above the
 * table because it reads them during its own initialization.
 */
#include <bit>

#include "support/export_table.h"
#include "support/trial.h"

namespace ovk::test {
namespace {

using namespace format;

// Weights that sum to about 1, or to more, or with one below 0; in wild trials, any bits.
template <class T>
Arguments AnyWeights(Trial& trial) {
  std::array<T, 3> weights{};
  for (T& w : weights) {
    // Ordinary weights lie between -0.2 and 0.6, so their sum can run from -0.6 to 1.8. Wild ones
    // may be NaN or infinite; for double they are widened from float bits.
    w = trial.content() == Content::Wild ? static_cast<T>(std::bit_cast<float>(trial.dice().Bits()))
                                         : static_cast<T>(trial.dice().Uniform(-0.2f, 0.6f));
  }
  // The array is local to this call, so the trial has to hold it for the run.
  return {trial.Hold(weights)};
}

const Traits Weighted8u{.parameters = AnyWeights<float>};
const Traits Weighted{.roundsSteps = true, .parameters = AnyWeights<float>};
// The 64f exports read doubles, so their weights must be drawn as double.
const Traits Weighted64f{.parameters = AnyWeights<double>};
// Any 32 bits in every trial, wild or not, so the alpha can be a NaN.
const Traits FloatAlpha{.parameters = [](Trial& trial) {
  return Arguments{std::bit_cast<float>(trial.dice().Bits())};
}};

// clang-format off
const AddExports Gray{
    {NAMED(ovkiRGBToGray_8u_C3C1R), C3(), C1(), 0x84C73480},
    {NAMED(ovkiRGBToGray_8u_AC4C1R), AC4(), C1(), 0x694FDDE0},
    {NAMED(ovkiRGBToGray_16u_C3C1R), C3(U16), C1(U16), 0x0EAD9A80, RoundsSteps},
    {NAMED(ovkiRGBToGray_16u_AC4C1R), AC4(U16), C1(U16), 0xD3E32660, RoundsSteps},
    {NAMED(ovkiRGBToGray_16s_C3C1R), C3(S16), C1(S16), 0x2E929520, RoundsSteps},
    {NAMED(ovkiRGBToGray_16s_AC4C1R), AC4(S16), C1(S16), 0xD33A7860, RoundsSteps},
    {NAMED(ovkiRGBToGray_32f_C3C1R), C3(F32), C1(F32), 0x77322C60, RoundsSteps},
    {NAMED(ovkiRGBToGray_32f_AC4C1R), AC4(F32), C1(F32), 0xAF043080, RoundsSteps},
    {NAMED(ovkiColorToGray_8u_C3C1R), C3(), C1(), 0x5DDEE040, Weighted8u},
    {NAMED(ovkiColorToGray_8u_AC4C1R), AC4(), C1(), 0x14EFF420, Weighted8u},
    {NAMED(ovkiColorToGray_16u_C3C1R), C3(U16), C1(U16), 0x7BAE5780, Weighted},
    {NAMED(ovkiColorToGray_16u_AC4C1R), AC4(U16), C1(U16), 0x750DFAE0, Weighted},
    {NAMED(ovkiColorToGray_16s_C3C1R), C3(S16), C1(S16), 0x070BE8C0, Weighted},
    {NAMED(ovkiColorToGray_16s_AC4C1R), AC4(S16), C1(S16), 0xB2782AC0, Weighted},
    {NAMED(ovkiColorToGray_32f_C3C1R), C3(F32), C1(F32), 0xA5C4D920, Weighted},
    {NAMED(ovkiColorToGray_32f_AC4C1R), AC4(F32), C1(F32), 0x59C1EE40, Weighted},
    {NAMED(ovkiColorToGray_64f_C3C1R), C3(F64), C1(F64), 0x0DFFF50F, Weighted64f},
    {NAMED(ovkiColorToGray_64f_AC4C1R), AC4(F64), C1(F64), 0x5A6075A0, Weighted64f},
    {NAMED(ovkiGrayToRGB_8u_C1C3R), C1(), C3(), 0xB4BAA820},
    {NAMED(ovkiGrayToRGB_16u_C1C3R), C1(U16), C3(U16), 0x0790B3A0},
    {NAMED(ovkiGrayToRGB_32f_C1C3R), C1(F32), C3(F32), 0xFF872580},
    {NAMED(ovkiGrayToRGB_8u_C1C4R), C1(), C4(), 0x1E3D1960, TakesAlpha},
    {NAMED(ovkiGrayToRGB_16u_C1C4R), C1(U16), C4(U16), 0xBD024260, TakesAlpha},
    {NAMED(ovkiGrayToRGB_32f_C1C4R), C1(F32), C4(F32), 0x1BA1CD60, FloatAlpha},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
