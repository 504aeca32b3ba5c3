/*
 * Checks 4:1:1 rows whose width is not a multiple of four.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(YCbCr411, APartialBlockGetsLumaFromFourBytePixelsOnly) {
  const std::vector<uint8_t> white = Repeat({255}, 4 * 5);
  EXPECT_EQ(Apply("ovkiBGRToYCbCr411_8u_AC4P3R", {5, 1}, {white}),
            (Planes<>{Repeat({235}, 5), {128, Unwritten}, {128, Unwritten}}));
  EXPECT_EQ(
      Apply("ovkiBGRToYCbCr411_8u_C3P3R", {5, 1}, {Repeat({255}, 3 * 5)}),
      (Planes<>{Repeat({235}, 4) + Repeat({Unwritten}, 1), {128, Unwritten}, {128, Unwritten}}));
}

// (30, 127, 127) gives green 17 in the body form and 18 in the exact one.
TEST(YCbCr411, APartialBlockTakesTheLastChromaAndAFormByItsWidth) {
  // The second chroma samples are 0, so reading them for the partial block would change the
  // colour. Two columns left over, as in 6, take the exact form, and three, as in 7, the body
  // form.
  const auto decode = [](int width) {
    return Apply("ovkiYCbCr411ToBGR_8u_P3C3R", {width, 1},
                 {Repeat({30}, width), {127, 0}, {127, 0}})[0];
  };
  EXPECT_EQ(decode(6), Repeat({14, 17, 15}, 4) + Repeat({14, 18, 15}, 2));
  EXPECT_EQ(decode(7), Repeat({14, 17, 15}, 7));
}

}  // namespace
}  // namespace ovk::test
