/*
 * Checks the colour twists for exact results: rounding, saturation, NaN handling, alpha, and how
 * rows are walked. TwistOf sends small images through Apply by export name, while tests that
 * depend on steps, addresses or the MXCSR register call the exports directly. Integer twists are
 * expected to round to nearest on their own account, whereas float twists follow the caller's
 * mode, so the two are tested separately. Tests that change the register save it first and restore
 * it in full afterwards.
 */
#include <bit>
#include <cmath>
#include <limits>

#include "frame/float_environment.h"
#include "linear/twist.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

using Matrix = std::array<float, 12>;

// A matrix is three rows of four, one row for an output channel: three gains, then an offset.
constexpr Matrix Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

// Zero gains: every pixel becomes the three offsets.
constexpr Matrix Offsets(float a, float b, float c) { return {0, 0, 0, a, 0, 0, 0, b, 0, 0, 0, c}; }

// Bits 13 and 14 of MXCSR hold the rounding mode, and bit 5 is the sticky flag that an inexact
// result raises.
constexpr uint32_t RoundingField = 0x6000, TowardZero = 0x6000, Inexact = 0x20;

template <class T>
Planes<T> TwistOf(const std::string& label, const Planes<T>& src, ImageSize size,
                  const Matrix& matrix) {
  return Apply<T, T>(label, size, src, {const_cast<float*>(matrix.data())});
}

TEST(ColorTwist, TheIdentityKeepsEverySampleAndAlpha) {
  const std::vector<uint8_t> pixels{0, 1, 127, 9, 128, 254, 255, 7};
  for (const char* label : {"ovkiColorTwist32f_8u_C3R", "ovkiColorTwist32f_8u_C3IR"}) {
    EXPECT_EQ(TwistOf<uint8_t>(label, {{0, 1, 127, 128, 254, 255}}, {2, 1}, Identity)[0],
              (std::vector<uint8_t>{0, 1, 127, 128, 254, 255}))
        << label;
  }
  // Alpha is left alone in both forms: a separate destination keeps its Unwritten filler there,
  // while in place the 9 and 7 of the source remain.
  EXPECT_EQ(TwistOf<uint8_t>("ovkiColorTwist32f_8u_AC4R", {pixels}, {2, 1}, Identity)[0],
            (std::vector<uint8_t>{0, 1, 127, Unwritten, 128, 254, 255, Unwritten}));
  EXPECT_EQ(TwistOf<uint8_t>("ovkiColorTwist32f_8u_AC4IR", {pixels}, {2, 1}, Identity)[0], pixels);
  // Float holds every 16-bit integer exactly, so the identity must return even the extremes
  // unchanged.
  const std::vector<uint16_t> words{0, 65535, 12345, 1};
  EXPECT_EQ(TwistOf<uint16_t>("ovkiColorTwist32f_16u_P3R", {words, words, words}, {4, 1}, Identity),
            Planes<uint16_t>(3, words));
  const std::vector<int16_t> signedWords{-32768, 32767, 0, -1};
  EXPECT_EQ(TwistOf<int16_t>("ovkiColorTwist32f_16s_IP3R", Planes<int16_t>(3, signedWords), {4, 1},
                             Identity),
            Planes<int16_t>(3, signedWords));
}

// Ties go to even; beyond the type's range and NaN give its limits, channel by channel.
TEST(ColorTwist, IntegerResultsRoundToEvenAndSaturate) {
  constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* label;
    Matrix matrix;
    // Kept as int so that one table serves all three sample types.
    std::vector<int> expected;
  };
  // Ties show the rule: 0.5 gives 0, but 1.5 and 2.5 both give 2. 255.5 rounds to 256 and is then
  // held to 255, and -32767.5 goes to the even -32768. NaN gives the upper limit, 255.
  const Case cases[] = {
      {"ovkiColorTwist32f_8u_C3R", Offsets(0.5f, 1.5f, 2.5f), {0, 2, 2}},
      {"ovkiColorTwist32f_8u_C3R", Offsets(254.5f, 255.49f, 255.5f), {254, 255, 255}},
      {"ovkiColorTwist32f_8u_C3R", Offsets(300, -1, -0.5f), {255, 0, 0}},
      {"ovkiColorTwist32f_8u_C3R", Offsets(Nan, 3, 4), {255, 3, 4}},
      {"ovkiColorTwist32f_16u_C3R", Offsets(70000, -1, 65534.5f), {65535, 0, 65534}},
      {"ovkiColorTwist32f_16s_C3R", Offsets(40000, -40000, -32767.5f), {32767, -32768, -32768}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The label selects the sample type, and a label with neither mark is run as 16s. The source
    // 1, 2, 3 has no influence, because the gains are zero.
    if (std::string(c.label).find("_8u_") != std::string::npos) {
      const auto out = TwistOf<uint8_t>(c.label, {{1, 2, 3}}, {1, 1}, c.matrix)[0];
      EXPECT_EQ(std::vector<int>(out.begin(), out.end()), c.expected);
    } else if (std::string(c.label).find("_16u_") != std::string::npos) {
      const auto out = TwistOf<uint16_t>(c.label, {{1, 2, 3}}, {1, 1}, c.matrix)[0];
      EXPECT_EQ(std::vector<int>(out.begin(), out.end()), c.expected);
    } else {
      const auto out = TwistOf<int16_t>(c.label, {{1, 2, 3}}, {1, 1}, c.matrix)[0];
      EXPECT_EQ(std::vector<int>(out.begin(), out.end()), c.expected);
    }
  }
  // An infinite gain times a zero sample is NaN too.
  Matrix infinite = Identity;
  // Entry 4 is the second row's gain for the first sample. That sample is 0, so channel 1 becomes
  // NaN and then 255, while its neighbours stay 0 and 9.
  infinite[4] = std::numeric_limits<float>::infinity();
  EXPECT_EQ(TwistOf<uint8_t>("ovkiColorTwist32f_8u_C3R", {{0, 9, 9}}, {1, 1}, infinite)[0],
            (std::vector<uint8_t>{0, 255, 9}));
}

// The call works to nearest whatever the caller's mode, and gives the caller's register back bit
// for bit; a caller at nearest keeps the flags that the conversion raised.
TEST(ColorTwist, IntegerTwistsRoundToNearestForTheCallOnly) {
  // Toward zero these would give 0, 1, 2, and to nearest 0, 2, 3, so the output tells which mode
  // the call worked in.
  const Matrix halves = Offsets(0.5f, 1.5f, 2.6f);
  const auto twist = reinterpret_cast<const float(*)[4]>(halves.data());
  uint8_t image[3]{};
  const uint32_t before = GetMxcsr();

  // Inexact is in the mask but not in the value, so the flag is cleared along with the change of
  // mode.
  SetMxcsr(TowardZero, RoundingField | Inexact);
  const uint32_t towardZero = GetMxcsr();
  EXPECT_EQ(ovkiColorTwist32f_8u_C3IR(image, 3, {1, 1}, twist), StatusOk);
  const uint32_t after = GetMxcsr();
  SetMxcsr(0, RoundingField | Inexact);
  // Equality of the whole register also means that the flag raised by converting 0.5 has been
  // dropped.
  EXPECT_EQ(after, towardZero);
  EXPECT_EQ(std::vector<uint8_t>(image, image + 3), (std::vector<uint8_t>{0, 2, 3}));

  // The same call again, now from nearest mode with the flag clear. Zero gains make the previous
  // result in `image` irrelevant, and Inexact must now stay set.
  EXPECT_EQ(ovkiColorTwist32f_8u_C3IR(image, 3, {1, 1}, twist), StatusOk);
  EXPECT_EQ(GetMxcsr() & (RoundingField | Inexact), Inexact);
  SetMxcsr(before, ~0u);
}

TEST(ColorTwist, FloatsRoundInTheCallersModeAndAreNotClamped) {
  // The large offsets would show any clamping. The samples added to them are positive or zero, so
  // toward zero 1e30 + 2 falls back to exactly 1e30.
  const Matrix thirds{1.0f / 3, 0, 0, 0, 0, 1, 0, 1e30f, 0, 0, 1, -1e30f};
  const float third = 1.0f / 3;
  const uint32_t before = GetMxcsr();
  SetMxcsr(TowardZero, RoundingField);
  const auto out = TwistOf<float>("ovkiColorTwist_32f_C3R", {{third, 2, 0}}, {1, 1}, thirds)[0];
  EXPECT_EQ(GetMxcsr() & RoundingField, TowardZero);
  // Volatile makes the product happen at run time, under the mode in force, instead of being
  // folded during compilation at nearest.
  volatile float a = third, b = third;
  volatile float expected = a * b;  // rounded toward zero too, and stored before the mode changes
  SetMxcsr(before, ~0u);
  EXPECT_EQ(out, (std::vector<float>{expected, 1e30f, -1e30f}));
  EXPECT_NE(expected, third * third);  // so that the mode did show
}

TEST(ColorTwist, FloatNaNsAndInfinitiesPassThrough) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto out = TwistOf<float>("ovkiColorTwist_32f_P3R", {{inf}, {2}, {3}}, {1, 1}, Identity);
  // Channel 0 is infinity x 1 plus zeros and stays infinite; the other two multiply the infinity
  // by a zero gain.
  EXPECT_EQ(out[0][0], inf);
  EXPECT_TRUE(std::isnan(out[1][0]) && std::isnan(out[2][0]));  // 0 x infinity
}

// One long run, or row by row, streamed or not, with any alignment: the same values.
TEST(ColorTwist, FloatResultsDoNotDependOnHowRowsAreWalked) {
  const Matrix matrix{0.3f, 0.5f, 0.1f, 0.1f, -0.1f, -0.2f, 0.4f, 0.5f, 0.4f, -0.3f, -0.1f, 0.5f};
  const auto twist = reinterpret_cast<const float(*)[4]>(matrix.data());
  constexpr int Width = 129, Height = 100, Row = 3 * Width;  // 38700 floats: past the threshold
  // The 4 spare floats cover a start skewed by up to 3, and a destination row has room for the
  // largest gap.
  std::vector<float> src(Row * Height + 4), dst((Row + 4) * Height + 4);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<float>(i % 1013) / 7;
  // Source and destination are shifted by different amounts, 0 and 3, 1 and 2, then 3 and 0.
  for (const int skew : {0, 1, 3}) {
    // With no gap both images are contiguous and can be walked as one run; a gap of 4 forces the
    // walk row by row.
    for (const int gap : {0, 4}) {  // floats between the destination's rows
      const float* in = src.data() + skew;
      float* out = dst.data() + (3 - skew);
      const int dstStep = 4 * (Row + gap);
      ASSERT_EQ(ovkiColorTwist_32f_C3R(in, 4 * Row, out, dstStep, {Width, Height}, twist),
                StatusOk);
      for (int y = 0; y < Height; ++y) {
        std::vector<float> row(Row);
        // The reference for a row is a call of height 1, with only 387 floats. Its steps of 1 byte
        // must be accepted, as there is no second row to reach.
        ASSERT_EQ(ovkiColorTwist_32f_C3R(in + Row * y, 1, row.data(), 1, {Width, 1}, twist),
                  StatusOk);
        ASSERT_TRUE(std::equal(row.begin(), row.end(), out + (Row + gap) * y)) << skew << ", " << y;
      }
    }
  }
}

TEST(ColorTwist, FourChannelsTakeTheTransposedMatrix) {
  const std::array<float, 16> matrix{0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0.25f, 0, 2};
  const std::vector<float> pixel{1, 2, 3, 4};
  // Entries 4r to 4r + 3 make output channel r, so the last is 0.5 x 1 + 0.25 x 2 + 2 x 4 = 9.
  // Reading by columns would give 4, 4, 0, 9, so the two middle channels tell the orders apart.
  EXPECT_EQ((Apply<float, float>("ovkiColorTwist_32f_C4R", {3, 1}, {Repeat(pixel, 3)},
                                 {const_cast<float*>(matrix.data())})[0]),
            Repeat<float>({4, 1, 2, 9}, 3));
}

TEST(ColorTwist, NoMatrixIsANullPointer) {
  uint8_t image[3]{};
  // The missing matrix is reported even for an empty image.
  EXPECT_EQ(ovkiColorTwist32f_8u_C3IR(image, 3, {0, 0}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiColorTwist_32f_C4R(nullptr, 0, nullptr, 0, {1, 1}, nullptr), StatusNullPointer);
}

// Counted in 32 bits, 12 x width wraps round to 8 for this width, and 3 x width x height to 0.
TEST(ColorTwist, RowLengthsAndPixelCountsDoNotWrap) {
  // 12 x 357913942 is 4294967304, which is 2^32 + 8, so a 32-bit product would take a step of 8
  // for a full row.
  EXPECT_FALSE(linear::IsRowLength(8, 357913942, 12));
  EXPECT_TRUE(linear::IsRowLength(int64_t{12} * 100000000, 100000000, 12));
  EXPECT_TRUE(linear::StreamsThreeChannelFloats({1 << 16, 1 << 16}));
  // The limit lies between these two sizes: 3 x 108 x 108 = 34992 floats are not streamed, 3 x 109
  // x 108 = 35316 are.
  EXPECT_FALSE(linear::StreamsThreeChannelFloats({108, 108}));
  EXPECT_TRUE(linear::StreamsThreeChannelFloats({109, 108}));
}

}  // namespace
}  // namespace ovk::test
