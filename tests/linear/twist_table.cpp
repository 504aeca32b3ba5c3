/*
 * Registers the colour twists for the shared export trials, pairing each entry point with its
 * formats, a 32-bit number and a matrix generator. AnyTwist builds the generator, and Twist wraps
 * it in traits with offsets scaled to the sample type. In-place rows use InPlace() as their
 * destination and share the traits of the two-image form. The traits stand above the table so that
 * they are initialized before it copies or reads them.
 */
#include <bit>

#include "support/export_table.h"
#include "support/trial.h"

namespace ovk::test {
namespace {

using namespace format;

// Gains about the identity's and offsets in units of `scale`; in wild trials, any bits.
template <int Rows>
std::function<Arguments(Trial&)> AnyTwist(float scale) {
  // The scale is captured by value, since the generator runs long after this call has returned.
  return [scale](Trial& trial) {
    std::array<float, Rows * 4> matrix{};
    for (size_t i = 0; i < matrix.size(); ++i) {
      // In a 3 x 4 matrix the entries 3, 7 and 11 are the offsets. The 4 x 4 form has no offset
      // column, so all sixteen entries are gains.
      const bool offset = Rows == 3 && i % 4 == 3;
      // For scale 255 the offsets run from -63.75 to 318.75, so results pass both ends of the
      // range and saturation is exercised.
      matrix[i] = trial.content() == Content::Wild ? std::bit_cast<float>(trial.dice().Bits())
                  : offset                         ? scale * trial.dice().Uniform(-0.25f, 1.25f)
                                                   : trial.dice().Uniform(-0.5f, 1.25f);
    }
    return Arguments{trial.Hold(matrix)};
  };
}

Traits Twist(float scale) { return {.testsSteps = true, .parameters = AnyTwist<3>(scale)}; }

// The scales follow the size of the samples; 32768 for 16s gives offsets from -8192 to 40960,
// above the type's maximum of 32767.
const Traits Twist8u = Twist(255), Twist16u = Twist(65535), Twist16s = Twist(32768),
             Twist32f = Twist(1);
// The scale of 1 has no effect here, as four rows have no offsets.
const Traits Twist4{.testsSteps = true, .parameters = AnyTwist<4>(1)};

// clang-format off
const AddExports Twists{
    {NAMED(ovkiColorTwist32f_8u_C3R), C3(), C3(), 0x7928F060, Twist8u},
    {NAMED(ovkiColorTwist32f_8u_C3IR), C3(), InPlace(), 0x7928F060, Twist8u},
    {NAMED(ovkiColorTwist32f_8u_AC4R), AC4(), AC4(), 0x05D9FA60, Twist8u},
    {NAMED(ovkiColorTwist32f_8u_AC4IR), AC4(), InPlace(), 0x83A00640, Twist8u},
    {NAMED(ovkiColorTwist32f_8u_P3R), P3(), P3(), 0x8737B660, Twist8u},
    {NAMED(ovkiColorTwist32f_8u_IP3R), P3(), InPlace(), 0x8737B660, Twist8u},
    {NAMED(ovkiColorTwist32f_16u_C3R), C3(U16), C3(U16), 0xFB9E3100, Twist16u},
    {NAMED(ovkiColorTwist32f_16u_C3IR), C3(U16), InPlace(), 0xFB9E3100, Twist16u},
    {NAMED(ovkiColorTwist32f_16u_AC4R), AC4(U16), AC4(U16), 0xCC985020, Twist16u},
    {NAMED(ovkiColorTwist32f_16u_AC4IR), AC4(U16), InPlace(), 0x51C44F20, Twist16u},
    {NAMED(ovkiColorTwist32f_16u_P3R), P3(U16), P3(U16), 0x9F92F0A0, Twist16u},
    {NAMED(ovkiColorTwist32f_16u_IP3R), P3(U16), InPlace(), 0x9F92F0A0, Twist16u},
    {NAMED(ovkiColorTwist32f_16s_C3R), C3(S16), C3(S16), 0x96BB4C20, Twist16s},
    {NAMED(ovkiColorTwist32f_16s_C3IR), C3(S16), InPlace(), 0x96BB4C20, Twist16s},
    {NAMED(ovkiColorTwist32f_16s_AC4R), AC4(S16), AC4(S16), 0xF7182480, Twist16s},
    {NAMED(ovkiColorTwist32f_16s_AC4IR), AC4(S16), InPlace(), 0x0C0BF900, Twist16s},
    {NAMED(ovkiColorTwist32f_16s_P3R), P3(S16), P3(S16), 0x36DA1120, Twist16s},
    {NAMED(ovkiColorTwist32f_16s_IP3R), P3(S16), InPlace(), 0x36DA1120, Twist16s},
    {NAMED(ovkiColorTwist_32f_C3R), C3(F32), C3(F32), 0x8C09F240, Twist32f},
    {NAMED(ovkiColorTwist_32f_C3IR), C3(F32), InPlace(), 0x8C09F240, Twist32f},
    {NAMED(ovkiColorTwist_32f_AC4R), AC4(F32), AC4(F32), 0xABCDEEA0, Twist32f},
    {NAMED(ovkiColorTwist_32f_AC4IR), AC4(F32), InPlace(), 0x65D968C0, Twist32f},
    {NAMED(ovkiColorTwist_32f_P3R), P3(F32), P3(F32), 0x4EBF9B00, Twist32f},
    {NAMED(ovkiColorTwist_32f_IP3R), P3(F32), InPlace(), 0x4EBF9B00, Twist32f},
    {NAMED(ovkiColorTwist_32f_C4R), C4(F32), C4(F32), 0x71250A20, Twist4},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
