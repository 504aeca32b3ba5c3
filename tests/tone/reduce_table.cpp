/*
 * Describes the level reduction exports, and two tone map exports, as rows of tables for the test
 * harness. A row joins an export to its source and destination formats, a number and Traits, whose
 * parameters function receives a Trial and draws the arguments that go with the images. Reduction
 * makes such Traits for one method, Methods gathers them for one limit on levels, and OneBit does
 * the same for the export that writes single bits. To8u, To16 and WholeFloats have to stay ahead
 * of the tables that read them, because objects in one source file are initialised in the order of
 * their definition.
 */
#include <algorithm>

#include "support/trial.h"

namespace ovk::test {
namespace {

using namespace format;

// The arguments after the size: noise, method, levels and a work buffer of the size that the query
// reports, or none where it reports 0. Levels reach across the whole range of the destination.
// Every method but the nearest level and four-channel ordered dither rounds its steps.
template <DitherType Method, uint32_t MostLevels, bool RoundsSteps = Method != DitherNone>
Traits Reduction(const char* variant) {
  // The lambda captures nothing: the method and the limit are template arguments, so they are
  // still known when it is called later. The variant name tells apart the rows of one export, and
  // reduce_bits_test.cpp joins it to the export's name, so renaming one here breaks the labels
  // there.
  return {.roundsSteps = RoundsSteps, .variant = variant, .parameters = [](Trial& trial) {
            Dice& dice = trial.dice();
            // Noise 0 has its own branch because it is a case of its own: without noise, ordered
            // dither needs no buffer and diffusion a smaller one. Drawn evenly from 0 to 100 it
            // would turn up only about once in 101 trials. 100 is the highest noise that the
            // exports accept.
            const uint32_t noise = dice.Between(0, 1) == 0 ? 0 : dice.Between(1, 100);
            // The cap is needed because the exports refuse more levels than the destination has
            // values. For bytes, 256, 1000 and 65536 all become 256, so three of the seven picks
            // use the full range, while for 16-bit samples all seven stand as they are. std::min
            // returns a reference to a temporary here, so the result has to be copied into a
            // value, as it is, and not bound to a reference.
            const uint32_t levels =
                std::min(MostLevels, dice.OneOf({2u, 3u, 7u, 42u, 256u, 1000u, 65536u}));
            // Starts at 0 because a refused query leaves the variable as it was, and 0 then means
            // that no buffer is passed.
            int bytes = 0;
            // Asks for one channel whatever the layout of the row, as the size does not grow with
            // the channels: Jarvis at width 100 takes 12 * 100 + 112 = 1312 bytes even with four.
            // If the size came to depend on them, the layout would have to reach this call.
            ovkiReduceBitsGetBufferSize(1, trial.size, noise, Method, &bytes);
            // Requests exactly the reported number of bytes and no spare ones. The nearest level,
            // and ordered dither without noise, report 0 and so run with a null pointer, which the
            // exports have to accept in those cases.
            void* buffer = bytes == 0 ? nullptr : trial.Allocate(bytes).origin();
            // This is the order of the exports' parameters after the size, so it cannot change on
            // its own. The braces would refuse to compile if widening to 64 bits could lose a
            // value.
            return Arguments{int64_t{noise}, int64_t{Method}, int64_t{levels}, buffer};
          }};
}

// Holds the Traits of the methods for one limit on levels, so that a table row picks its method by
// the member and its limit by the object. The limit is a template argument because Reduction needs
// it as one.
template <uint32_t MostLevels>
struct Methods {
  // The one method for which the default of RoundsSteps comes out false, as it compares Method
  // with DitherNone.
  Traits nearest = Reduction<DitherNone, MostLevels>("nearest");
  // Serves the C1, C3 and AC4 layouts, where the rounding of steps keeps its default of true.
  Traits ordered = Reduction<DitherBayer, MostLevels>("ordered");
  // Draws the same arguments as ordered but turns the rounding of steps off. Rows of the C4 layout
  // have to use this member and those of AC4 the other, although both have four samples to a
  // pixel. The shared variant name causes no clash, because no export has a row with each.
  Traits orderedC4 = Reduction<DitherBayer, MostLevels, false>("ordered");
  // Needs a buffer with noise or without: 8 * width + 80 bytes, and 6272 more with noise.
  Traits diffusion = Reduction<DitherFloydSteinberg, MostLevels>("diffusion");
  // This kernel and the next spread the error over two rows below, Floyd-Steinberg over one, so
  // their buffers take 12 bytes for each column instead of 8.
  Traits jarvis = Reduction<DitherJarvisJudiceNinke, MostLevels>("jarvis");
  Traits stucki = Reduction<DitherStucki, MostLevels>("stucki");
};
// For byte destinations, whatever the source, as a byte has 256 values.
const Methods<256> To8u;
// Shared by the signed and the unsigned 16-bit destinations, which both have 65536 values. The
// destination and not the source decides between the two objects: rows of 16s8u take To8u, rows of
// 16s take To16. The table below crosses eight pairs of sample types with four layouts and five
// methods, 160 rows in all, so one more method would mean 32 more rows.
const Methods<65536> To16;

// clang-format off
const AddExports Reductions{
    {NAMED(ovkiReduceBits_16s8u_AC4R), AC4(S16), AC4(U8), 0x7702EBA0, To8u.nearest},
    {NAMED(ovkiReduceBits_16s8u_AC4R), AC4(S16), AC4(U8), 0x9A584300, To8u.ordered},
    {NAMED(ovkiReduceBits_16s8u_AC4R), AC4(S16), AC4(U8), 0x28AF9E40, To8u.diffusion},
    {NAMED(ovkiReduceBits_16s8u_AC4R), AC4(S16), AC4(U8), 0x60DF2640, To8u.jarvis},
    {NAMED(ovkiReduceBits_16s8u_AC4R), AC4(S16), AC4(U8), 0x4C698300, To8u.stucki},
    {NAMED(ovkiReduceBits_16s8u_C1R), C1(S16), C1(U8), 0xE40CDB20, To8u.nearest},
    {NAMED(ovkiReduceBits_16s8u_C1R), C1(S16), C1(U8), 0x1D019380, To8u.ordered},
    {NAMED(ovkiReduceBits_16s8u_C1R), C1(S16), C1(U8), 0x4DA2E60, To8u.diffusion},
    {NAMED(ovkiReduceBits_16s8u_C1R), C1(S16), C1(U8), 0x9C05B120, To8u.jarvis},
    {NAMED(ovkiReduceBits_16s8u_C1R), C1(S16), C1(U8), 0xB519F400, To8u.stucki},
    {NAMED(ovkiReduceBits_16s8u_C3R), C3(S16), C3(U8), 0xB0517E0, To8u.nearest},
    {NAMED(ovkiReduceBits_16s8u_C3R), C3(S16), C3(U8), 0x67118180, To8u.ordered},
    {NAMED(ovkiReduceBits_16s8u_C3R), C3(S16), C3(U8), 0xD43C24A0, To8u.diffusion},
    {NAMED(ovkiReduceBits_16s8u_C3R), C3(S16), C3(U8), 0x48B18BA0, To8u.jarvis},
    {NAMED(ovkiReduceBits_16s8u_C3R), C3(S16), C3(U8), 0xF60CFCE0, To8u.stucki},
    {NAMED(ovkiReduceBits_16s8u_C4R), C4(S16), C4(U8), 0x7A3E5240, To8u.nearest},
    {NAMED(ovkiReduceBits_16s8u_C4R), C4(S16), C4(U8), 0xEF075BC0, To8u.orderedC4},
    {NAMED(ovkiReduceBits_16s8u_C4R), C4(S16), C4(U8), 0xE85D2220, To8u.diffusion},
    {NAMED(ovkiReduceBits_16s8u_C4R), C4(S16), C4(U8), 0x371F4900, To8u.jarvis},
    {NAMED(ovkiReduceBits_16s8u_C4R), C4(S16), C4(U8), 0xA2DDA440, To8u.stucki},
    {NAMED(ovkiReduceBits_16s_AC4R), AC4(S16), AC4(S16), 0x6DE85D20, To16.nearest},
    {NAMED(ovkiReduceBits_16s_AC4R), AC4(S16), AC4(S16), 0xF3AFD7E0, To16.ordered},
    {NAMED(ovkiReduceBits_16s_AC4R), AC4(S16), AC4(S16), 0xB1D6CF00, To16.diffusion},
    {NAMED(ovkiReduceBits_16s_AC4R), AC4(S16), AC4(S16), 0xDD21D040, To16.jarvis},
    {NAMED(ovkiReduceBits_16s_AC4R), AC4(S16), AC4(S16), 0x4C88CB80, To16.stucki},
    {NAMED(ovkiReduceBits_16s_C1R), C1(S16), C1(S16), 0xD03C78A0, To16.nearest},
    {NAMED(ovkiReduceBits_16s_C1R), C1(S16), C1(S16), 0x98318660, To16.ordered},
    {NAMED(ovkiReduceBits_16s_C1R), C1(S16), C1(S16), 0x568A8F60, To16.diffusion},
    {NAMED(ovkiReduceBits_16s_C1R), C1(S16), C1(S16), 0x94F88340, To16.jarvis},
    {NAMED(ovkiReduceBits_16s_C1R), C1(S16), C1(S16), 0x7B44ECC0, To16.stucki},
    {NAMED(ovkiReduceBits_16s_C3R), C3(S16), C3(S16), 0xDDEE12E0, To16.nearest},
    {NAMED(ovkiReduceBits_16s_C3R), C3(S16), C3(S16), 0xDFED94C0, To16.ordered},
    {NAMED(ovkiReduceBits_16s_C3R), C3(S16), C3(S16), 0x6F166240, To16.diffusion},
    {NAMED(ovkiReduceBits_16s_C3R), C3(S16), C3(S16), 0xD5B72300, To16.jarvis},
    {NAMED(ovkiReduceBits_16s_C3R), C3(S16), C3(S16), 0x73330B40, To16.stucki},
    {NAMED(ovkiReduceBits_16s_C4R), C4(S16), C4(S16), 0xDD55C0A0, To16.nearest},
    {NAMED(ovkiReduceBits_16s_C4R), C4(S16), C4(S16), 0x6582BE60, To16.orderedC4},
    {NAMED(ovkiReduceBits_16s_C4R), C4(S16), C4(S16), 0xFEDD1AA0, To16.diffusion},
    {NAMED(ovkiReduceBits_16s_C4R), C4(S16), C4(S16), 0x16A71E20, To16.jarvis},
    {NAMED(ovkiReduceBits_16s_C4R), C4(S16), C4(S16), 0x11804180, To16.stucki},
    {NAMED(ovkiReduceBits_16u8u_AC4R), AC4(U16), AC4(U8), 0x97367EA0, To8u.nearest},
    {NAMED(ovkiReduceBits_16u8u_AC4R), AC4(U16), AC4(U8), 0x6BAF1460, To8u.ordered},
    {NAMED(ovkiReduceBits_16u8u_AC4R), AC4(U16), AC4(U8), 0x6BEA9700, To8u.diffusion},
    {NAMED(ovkiReduceBits_16u8u_AC4R), AC4(U16), AC4(U8), 0x719563C0, To8u.jarvis},
    {NAMED(ovkiReduceBits_16u8u_AC4R), AC4(U16), AC4(U8), 0x6CFB9480, To8u.stucki},
    {NAMED(ovkiReduceBits_16u8u_C1R), C1(U16), C1(U8), 0x214F71A0, To8u.nearest},
    {NAMED(ovkiReduceBits_16u8u_C1R), C1(U16), C1(U8), 0x6B12E3E0, To8u.ordered},
    {NAMED(ovkiReduceBits_16u8u_C1R), C1(U16), C1(U8), 0x57DE6C80, To8u.diffusion},
    {NAMED(ovkiReduceBits_16u8u_C1R), C1(U16), C1(U8), 0x99384C0, To8u.jarvis},
    {NAMED(ovkiReduceBits_16u8u_C1R), C1(U16), C1(U8), 0xEAFA4840, To8u.stucki},
    {NAMED(ovkiReduceBits_16u8u_C3R), C3(U16), C3(U8), 0x71D25880, To8u.nearest},
    {NAMED(ovkiReduceBits_16u8u_C3R), C3(U16), C3(U8), 0x88DCABC0, To8u.ordered},
    {NAMED(ovkiReduceBits_16u8u_C3R), C3(U16), C3(U8), 0xAE4F8D40, To8u.diffusion},
    {NAMED(ovkiReduceBits_16u8u_C3R), C3(U16), C3(U8), 0x3D1E2C80, To8u.jarvis},
    {NAMED(ovkiReduceBits_16u8u_C3R), C3(U16), C3(U8), 0xAC4E7BC0, To8u.stucki},
    {NAMED(ovkiReduceBits_16u8u_C4R), C4(U16), C4(U8), 0xCC2CC8A0, To8u.nearest},
    {NAMED(ovkiReduceBits_16u8u_C4R), C4(U16), C4(U8), 0xEFD0C320, To8u.orderedC4},
    {NAMED(ovkiReduceBits_16u8u_C4R), C4(U16), C4(U8), 0xD828C100, To8u.diffusion},
    {NAMED(ovkiReduceBits_16u8u_C4R), C4(U16), C4(U8), 0xB6296BE0, To8u.jarvis},
    {NAMED(ovkiReduceBits_16u8u_C4R), C4(U16), C4(U8), 0x3248F340, To8u.stucki},
    {NAMED(ovkiReduceBits_16u_AC4R), AC4(U16), AC4(U16), 0x43B3B820, To16.nearest},
    {NAMED(ovkiReduceBits_16u_AC4R), AC4(U16), AC4(U16), 0xBB06D800, To16.ordered},
    {NAMED(ovkiReduceBits_16u_AC4R), AC4(U16), AC4(U16), 0xDA313C40, To16.diffusion},
    {NAMED(ovkiReduceBits_16u_AC4R), AC4(U16), AC4(U16), 0xF57AA120, To16.jarvis},
    {NAMED(ovkiReduceBits_16u_AC4R), AC4(U16), AC4(U16), 0x74578320, To16.stucki},
    {NAMED(ovkiReduceBits_16u_C1R), C1(U16), C1(U16), 0x6A8E1A60, To16.nearest},
    {NAMED(ovkiReduceBits_16u_C1R), C1(U16), C1(U16), 0x13BDF640, To16.ordered},
    {NAMED(ovkiReduceBits_16u_C1R), C1(U16), C1(U16), 0x48D9AFA0, To16.diffusion},
    {NAMED(ovkiReduceBits_16u_C1R), C1(U16), C1(U16), 0xA5550E60, To16.jarvis},
    {NAMED(ovkiReduceBits_16u_C1R), C1(U16), C1(U16), 0x97F070C0, To16.stucki},
    {NAMED(ovkiReduceBits_16u_C3R), C3(U16), C3(U16), 0x7FD52B60, To16.nearest},
    {NAMED(ovkiReduceBits_16u_C3R), C3(U16), C3(U16), 0x6976D480, To16.ordered},
    {NAMED(ovkiReduceBits_16u_C3R), C3(U16), C3(U16), 0x5A910AA0, To16.diffusion},
    {NAMED(ovkiReduceBits_16u_C3R), C3(U16), C3(U16), 0x3FE6620, To16.jarvis},
    {NAMED(ovkiReduceBits_16u_C3R), C3(U16), C3(U16), 0x7147E20, To16.stucki},
    {NAMED(ovkiReduceBits_16u_C4R), C4(U16), C4(U16), 0xBE2D77A0, To16.nearest},
    {NAMED(ovkiReduceBits_16u_C4R), C4(U16), C4(U16), 0xCA727160, To16.orderedC4},
    {NAMED(ovkiReduceBits_16u_C4R), C4(U16), C4(U16), 0x5C8CEC0, To16.diffusion},
    {NAMED(ovkiReduceBits_16u_C4R), C4(U16), C4(U16), 0x444BAA40, To16.jarvis},
    {NAMED(ovkiReduceBits_16u_C4R), C4(U16), C4(U16), 0x6CE25760, To16.stucki},
    {NAMED(ovkiReduceBits_32f16s_AC4R), AC4(F32), AC4(S16), 0x644F7160, To16.nearest},
    {NAMED(ovkiReduceBits_32f16s_AC4R), AC4(F32), AC4(S16), 0xCB357A80, To16.ordered},
    {NAMED(ovkiReduceBits_32f16s_AC4R), AC4(F32), AC4(S16), 0x8C4CACC0, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16s_AC4R), AC4(F32), AC4(S16), 0xB58EC4C0, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16s_AC4R), AC4(F32), AC4(S16), 0xC5C84120, To16.stucki},
    {NAMED(ovkiReduceBits_32f16s_C1R), C1(F32), C1(S16), 0x14D1A360, To16.nearest},
    {NAMED(ovkiReduceBits_32f16s_C1R), C1(F32), C1(S16), 0x11094440, To16.ordered},
    {NAMED(ovkiReduceBits_32f16s_C1R), C1(F32), C1(S16), 0xDEF22CE0, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16s_C1R), C1(F32), C1(S16), 0xAF7B0060, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16s_C1R), C1(F32), C1(S16), 0x88A810A0, To16.stucki},
    {NAMED(ovkiReduceBits_32f16s_C3R), C3(F32), C3(S16), 0x57254E00, To16.nearest},
    {NAMED(ovkiReduceBits_32f16s_C3R), C3(F32), C3(S16), 0xAA006040, To16.ordered},
    {NAMED(ovkiReduceBits_32f16s_C3R), C3(F32), C3(S16), 0x85FA0E20, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16s_C3R), C3(F32), C3(S16), 0x27343140, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16s_C3R), C3(F32), C3(S16), 0xE48DAD00, To16.stucki},
    {NAMED(ovkiReduceBits_32f16s_C4R), C4(F32), C4(S16), 0x704B6220, To16.nearest},
    {NAMED(ovkiReduceBits_32f16s_C4R), C4(F32), C4(S16), 0xFCA6B440, To16.orderedC4},
    {NAMED(ovkiReduceBits_32f16s_C4R), C4(F32), C4(S16), 0x663A0980, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16s_C4R), C4(F32), C4(S16), 0x3E0360E0, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16s_C4R), C4(F32), C4(S16), 0x20C6C680, To16.stucki},
    {NAMED(ovkiReduceBits_32f16u_AC4R), AC4(F32), AC4(U16), 0x27C4B160, To16.nearest},
    {NAMED(ovkiReduceBits_32f16u_AC4R), AC4(F32), AC4(U16), 0x20AF9A80, To16.ordered},
    {NAMED(ovkiReduceBits_32f16u_AC4R), AC4(F32), AC4(U16), 0x62412CC0, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16u_AC4R), AC4(F32), AC4(U16), 0xC47E64C0, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16u_AC4R), AC4(F32), AC4(U16), 0xC3604120, To16.stucki},
    {NAMED(ovkiReduceBits_32f16u_C1R), C1(F32), C1(U16), 0xB9466360, To16.nearest},
    {NAMED(ovkiReduceBits_32f16u_C1R), C1(F32), C1(U16), 0xBF742440, To16.ordered},
    {NAMED(ovkiReduceBits_32f16u_C1R), C1(F32), C1(U16), 0xDA4D6CE0, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16u_C1R), C1(F32), C1(U16), 0xE99AA060, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16u_C1R), C1(F32), C1(U16), 0x4EC970A0, To16.stucki},
    {NAMED(ovkiReduceBits_32f16u_C3R), C3(F32), C3(U16), 0x1CED0E00, To16.nearest},
    {NAMED(ovkiReduceBits_32f16u_C3R), C3(F32), C3(U16), 0x87F80040, To16.ordered},
    {NAMED(ovkiReduceBits_32f16u_C3R), C3(F32), C3(U16), 0x13BE8E20, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16u_C3R), C3(F32), C3(U16), 0x19DB9140, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16u_C3R), C3(F32), C3(U16), 0x47B88D00, To16.stucki},
    {NAMED(ovkiReduceBits_32f16u_C4R), C4(F32), C4(U16), 0x57554220, To16.nearest},
    {NAMED(ovkiReduceBits_32f16u_C4R), C4(F32), C4(U16), 0x5979D440, To16.orderedC4},
    {NAMED(ovkiReduceBits_32f16u_C4R), C4(F32), C4(U16), 0x8830C980, To16.diffusion},
    {NAMED(ovkiReduceBits_32f16u_C4R), C4(F32), C4(U16), 0xB91EC0E0, To16.jarvis},
    {NAMED(ovkiReduceBits_32f16u_C4R), C4(F32), C4(U16), 0xE90FA680, To16.stucki},
    {NAMED(ovkiReduceBits_32f8u_AC4R), AC4(F32), AC4(U8), 0x931D3DA0, To8u.nearest},
    {NAMED(ovkiReduceBits_32f8u_AC4R), AC4(F32), AC4(U8), 0x34907560, To8u.ordered},
    {NAMED(ovkiReduceBits_32f8u_AC4R), AC4(F32), AC4(U8), 0x12DA23C0, To8u.diffusion},
    {NAMED(ovkiReduceBits_32f8u_AC4R), AC4(F32), AC4(U8), 0xCA124580, To8u.jarvis},
    {NAMED(ovkiReduceBits_32f8u_AC4R), AC4(F32), AC4(U8), 0x8F7F7EE0, To8u.stucki},
    {NAMED(ovkiReduceBits_32f8u_C1R), C1(F32), C1(U8), 0x614CC640, To8u.nearest},
    {NAMED(ovkiReduceBits_32f8u_C1R), C1(F32), C1(U8), 0xB01A3940, To8u.ordered},
    {NAMED(ovkiReduceBits_32f8u_C1R), C1(F32), C1(U8), 0x5C7915C0, To8u.diffusion},
    {NAMED(ovkiReduceBits_32f8u_C1R), C1(F32), C1(U8), 0xC4BD3780, To8u.jarvis},
    {NAMED(ovkiReduceBits_32f8u_C1R), C1(F32), C1(U8), 0xFD245F60, To8u.stucki},
    {NAMED(ovkiReduceBits_32f8u_C3R), C3(F32), C3(U8), 0x4841F140, To8u.nearest},
    {NAMED(ovkiReduceBits_32f8u_C3R), C3(F32), C3(U8), 0x8131F180, To8u.ordered},
    {NAMED(ovkiReduceBits_32f8u_C3R), C3(F32), C3(U8), 0x328B0100, To8u.diffusion},
    {NAMED(ovkiReduceBits_32f8u_C3R), C3(F32), C3(U8), 0x5B62E20, To8u.jarvis},
    {NAMED(ovkiReduceBits_32f8u_C3R), C3(F32), C3(U8), 0xB1C5C1C0, To8u.stucki},
    {NAMED(ovkiReduceBits_32f8u_C4R), C4(F32), C4(U8), 0x95428980, To8u.nearest},
    {NAMED(ovkiReduceBits_32f8u_C4R), C4(F32), C4(U8), 0x502D1A0, To8u.orderedC4},
    {NAMED(ovkiReduceBits_32f8u_C4R), C4(F32), C4(U8), 0x81FCFF80, To8u.diffusion},
    {NAMED(ovkiReduceBits_32f8u_C4R), C4(F32), C4(U8), 0x10ED3E0, To8u.jarvis},
    {NAMED(ovkiReduceBits_32f8u_C4R), C4(F32), C4(U8), 0xB28E7D40, To8u.stucki},
    {NAMED(ovkiReduceBits_8u_AC4R), AC4(U8), AC4(U8), 0x48CDF100, To8u.nearest},
    {NAMED(ovkiReduceBits_8u_AC4R), AC4(U8), AC4(U8), 0x3BF84860, To8u.ordered},
    {NAMED(ovkiReduceBits_8u_AC4R), AC4(U8), AC4(U8), 0xE8AC2480, To8u.diffusion},
    {NAMED(ovkiReduceBits_8u_AC4R), AC4(U8), AC4(U8), 0xB03418C0, To8u.jarvis},
    {NAMED(ovkiReduceBits_8u_AC4R), AC4(U8), AC4(U8), 0xE3D8C7E0, To8u.stucki},
    {NAMED(ovkiReduceBits_8u_C1R), C1(U8), C1(U8), 0xB0E01CA0, To8u.nearest},
    {NAMED(ovkiReduceBits_8u_C1R), C1(U8), C1(U8), 0x9F2BCA20, To8u.ordered},
    {NAMED(ovkiReduceBits_8u_C1R), C1(U8), C1(U8), 0xEF6B1A80, To8u.diffusion},
    {NAMED(ovkiReduceBits_8u_C1R), C1(U8), C1(U8), 0x91623B60, To8u.jarvis},
    {NAMED(ovkiReduceBits_8u_C1R), C1(U8), C1(U8), 0x6096B4C0, To8u.stucki},
    {NAMED(ovkiReduceBits_8u_C3R), C3(U8), C3(U8), 0x620EAD80, To8u.nearest},
    {NAMED(ovkiReduceBits_8u_C3R), C3(U8), C3(U8), 0xD22B6480, To8u.ordered},
    {NAMED(ovkiReduceBits_8u_C3R), C3(U8), C3(U8), 0xABA4A60, To8u.diffusion},
    {NAMED(ovkiReduceBits_8u_C3R), C3(U8), C3(U8), 0xA5E7CEC0, To8u.jarvis},
    {NAMED(ovkiReduceBits_8u_C3R), C3(U8), C3(U8), 0x274720E0, To8u.stucki},
    {NAMED(ovkiReduceBits_8u_C4R), C4(U8), C4(U8), 0x1DEF89A0, To8u.nearest},
    {NAMED(ovkiReduceBits_8u_C4R), C4(U8), C4(U8), 0x34996280, To8u.orderedC4},
    {NAMED(ovkiReduceBits_8u_C4R), C4(U8), C4(U8), 0x1BBEF460, To8u.diffusion},
    {NAMED(ovkiReduceBits_8u_C4R), C4(U8), C4(U8), 0xC4DCEC0, To8u.jarvis},
    {NAMED(ovkiReduceBits_8u_C4R), C4(U8), C4(U8), 0x363D4160, To8u.stucki},
};

// The offset is a multiple of 8 here, which behaves as 0.
const Format Bits{U8, {{.samples = 1, .columns = 8}}};
// Makes the Traits for the export that packs one pixel into each bit, which takes a threshold
// beside the method and its bit offset ahead of the size. The method is a run-time argument here,
// so the lambda has to capture a copy; a reference would dangle once this function returns. The
// arguments are first listed as if they followed the size, and rearrange then swaps entries 4 and
// 5: with the two images and their steps in entries 0 to 3, these are the size and the offset.
const Traits OneBit(DitherType method) {
  // Anything but DitherNone is labelled stucki. That holds for the two methods the table passes,
  // and the export refuses the other dither types.
  return {.variant = method == DitherNone ? "threshold" : "stucki",
          .parameters = [method](Trial& trial) {
            Dice& dice = trial.dice();
            int bytes = 0;
            // Asks about Stucki without noise whichever method runs, since it is the one method
            // here that uses the buffer. The answer is 12 * width + 112 bytes, so 304 for 16
            // columns.
            ovkiReduceBitsGetBufferSize(1, trial.size, 0, DitherStucki, &bytes);
            // The plain threshold runs with a null pointer, which shows that it needs no work
            // memory.
            void* buffer = method == DitherNone ? nullptr : trial.Allocate(bytes).origin();
            // Offsets 0, 8, 16 and 24 start each row at the top bit of a byte, so no bits before
            // the first pixel have to be kept; offsets within a byte are tested in
            // reduce_bits_test.cpp. The argument after the offset is drawn with Bits() and not
            // held to 0 to 100, as noise is in Reduction.
            return Arguments{int64_t{8 * dice.Between(0, 3)}, int64_t{dice.Bits()}, int64_t{0},
                             int64_t{method}, int64_t{dice.Bits()}, buffer};
          },
          .rearrange = [](Arguments& arguments) { std::swap(arguments[4], arguments[5]); }};
}

// The statistics take the source step as it is and the conversion rounds its offsets down.
const Traits WholeFloats{.sampleSteps = true};

// Collects the rows whose Traits do not come from Methods. Both one-bit rows write to Bits, where
// one sample spans eight columns, and their variants keep them apart. The tone map exports appear
// once each, so they need no variant name, and their shared Traits set no parameters function.
const AddExports OneBitAndToneMaps{
    {NAMED(ovkiReduceBits_8u1u_C1R), C1(), Bits, 0xEE0E5920, OneBit(DitherNone)},
    {NAMED(ovkiReduceBits_8u1u_C1R), C1(), Bits, 0xE0BFB8E0, OneBit(DitherStucki)},
    {NAMED(ovkiToneMapLinear_32f8u_C1R), C1(F32), C1(), 0xD88D3880, WholeFloats},
    {NAMED(ovkiToneMapMean_32f8u_C1R), C1(F32), C1(), 0xBD9AD920, WholeFloats},
};
// clang-format on

}  // namespace
}  // namespace ovk::test
