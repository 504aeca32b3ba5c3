/*
 * Checks the YCoCg conversions against hand-computed pixels, at the limits of their types, and as
 * round trips. Forward and Inverse put a single pixel through an export and return plain ints, so
 * expected values can be written without regard to the sample type. Wider rows go through Apply to
 * cover more columns. The lossless test feeds the planes written by a reversible forward export to
 * its inverse and expects the source back.
 */
#include "support/samples.h"

namespace ovk::test {
namespace {

// One pixel through an export, as plain integers: interleaved samples in, planes out, or back.
template <class In, class Out>
std::vector<int> Forward(const std::string& label, const std::vector<int>& pixel) {
  // Apply names the output type first, the reverse of this function's own order.
  const auto planes = Apply<Out, In>(label, {1, 1}, {std::vector<In>(pixel.begin(), pixel.end())});
  return {planes[0][0], planes[1][0], planes[2][0]};
}

template <class In, class Out>
std::vector<int> Inverse(const std::string& label, const std::vector<int>& ycocg) {
  // Values are cast to the plane type, so a test must choose numbers that fit In.
  const Planes<In> planes{
      {static_cast<In>(ycocg[0])}, {static_cast<In>(ycocg[1])}, {static_cast<In>(ycocg[2])}};
  const auto pixel = Apply<Out, In>(label, {1, 1}, planes)[0];
  return std::vector<int>(pixel.begin(), pixel.end());
}

TEST(YCoCg, PlainPixels) {
  // Y is 255 / 4 = 63.75, rounded to 64. Halves round up, so for red a Co of 127.5 becomes 128,
  // and for blue -127.5 becomes -127, which is stored as 1 after adding 128.
  EXPECT_EQ((Forward<uint8_t, uint8_t>("ovkiRGBToYCoCg_8u_C3P3R", {255, 0, 0})),
            (std::vector<int>{64, 255, 64}));  // Co + 128 = 256 is held to 255
  EXPECT_EQ((Forward<uint8_t, uint8_t>("ovkiRGBToYCoCg_8u_C3P3R", {0, 255, 0})),
            (std::vector<int>{128, 128, 255}));
  EXPECT_EQ((Forward<uint8_t, uint8_t>("ovkiRGBToYCoCg_8u_C3P3R", {0, 0, 255})),
            (std::vector<int>{64, 1, 64}));
  EXPECT_EQ((Forward<uint8_t, uint8_t>("ovkiRGBToYCoCg_8u_C3P3R", {77, 77, 77})),
            (std::vector<int>{77, 128, 128}));
  // Without the bias Co is 127 and Cg is -128. R = 0 + 127 + 128 = 255, G = -128 is held to 0, and
  // B = 0 - 127 + 128 = 1.
  EXPECT_EQ((Inverse<uint8_t, uint8_t>("ovkiYCoCgToRGB_8u_P3C3R", {0, 255, 0})),
            (std::vector<int>{255, 0, 1}));
  EXPECT_EQ((Inverse<uint8_t, uint8_t>("ovkiYCoCgToRGB_8u_P3C3R", {77, 128, 128})),
            (std::vector<int>{77, 77, 77}));

  // B, G, R order, and 16-bit sums that wrap before they are limited.
  EXPECT_EQ((Inverse<int16_t, uint8_t>("ovkiYCoCgToBGR_16s8u_P3C3R", {200, 100, -100})),
            (std::vector<int>{200, 100, 255}));
  // R = 32767 + 1 wraps to -32768 and so ends as 0, not 255.
  EXPECT_EQ((Inverse<int16_t, uint8_t>("ovkiYCoCgToBGR_16s8u_P3C3R", {32767, 1, 0})),
            (std::vector<int>{255, 255, 0}));
  EXPECT_EQ((Inverse<int16_t, int16_t>("ovkiYCoCgToSBGR_16s_P3C3R", {32767, 1, 0})),
            (std::vector<int>{32766, 32767, -32768}));
  // Only the low 16 bits are kept, without saturation: 70000 - 65536 = 4464.
  EXPECT_EQ((Inverse<int32_t, int16_t>("ovkiYCoCgToSBGR_32s16s_P3C3R", {70000, 0, 0})),
            (std::vector<int>{4464, 4464, 4464}));
}

// Co of R = 32767, B = -32768 is 32768, which 16-bit planes hold as 32767 in every column, and
// 32-bit planes as it is. Cg of G = 32767, R = B = -32768 likewise.
TEST(YCoCg, ChromaOf32768SaturatesInEveryColumn) {
  for (const int width : {3, 4, 5, 9, 17}) {
    for (const char* label : {"ovkiSBGRToYCoCg_16s_C3P3R", "ovkiSBGRToYCoCg_16s32s_C3P3R"}) {
      const bool wide = std::string(label).find("32s") != std::string::npos;
      // Samples are in B, G, R order. Co is (32767 + 32768) / 2 = 32767.5, which rounds up to
      // 32768, one more than 16 bits can hold.
      const auto orange = Repeat<int16_t>({-32768, 0, 32767}, width);
      const auto green = Repeat<int16_t>({-32768, 32767, -32768}, width);
      const int chroma = wide ? 32768 : 32767;
      if (wide) {
        // Plane 1 is Co and plane 2 is Cg, so each colour is checked in the plane it drives to the
        // limit.
        EXPECT_EQ((Apply<int32_t, int16_t>(label, {width, 1}, {orange})[1]),
                  Repeat<int32_t>({chroma}, width));
        EXPECT_EQ((Apply<int32_t, int16_t>(label, {width, 1}, {green})[2]),
                  Repeat<int32_t>({chroma}, width));
      } else {
        EXPECT_EQ((Apply<int16_t, int16_t>(label, {width, 1}, {orange})[1]),
                  Repeat<int16_t>({32767}, width))
            << width;
        EXPECT_EQ((Apply<int16_t, int16_t>(label, {width, 1}, {green})[2]),
                  Repeat<int16_t>({32767}, width))
            << width;
      }
    }
  }
}

TEST(YCoCg, LiftingPixels) {
  // The steps are Co = R - B = 255, t = B + (Co >> 1) = 127, Cg = G - t = -127, Y = t + (Cg >> 1)
  // = 127 - 64 = 63. The shifts round down, so -127 >> 1 is -64.
  EXPECT_EQ((Forward<uint8_t, int16_t>("ovkiBGRToYCoCg_Rev_8u16s_C3P3R", {0, 0, 255})),
            (std::vector<int>{63, 255, -127}));
  EXPECT_EQ((Forward<uint8_t, int16_t>("ovkiBGRToYCoCg_Rev_8u16s_C3P3R", {255, 0, 0})),
            (std::vector<int>{63, -255, -127}));
  EXPECT_EQ((Forward<uint8_t, int16_t>("ovkiBGRToYCoCg_Rev_8u16s_C3P3R", {0, 255, 0})),
            (std::vector<int>{127, 0, 255}));
  // In 16 bits Co = 65535 wraps to -1, and t = -32768 - 1 wraps to 32767. The 32-bit planes below
  // keep 65535 and give t = -1 instead.
  EXPECT_EQ((Forward<int16_t, int16_t>("ovkiSBGRToYCoCg_Rev_16s_C3P3R", {-32768, 0, 32767})),
            (std::vector<int>{16383, -1, -32767}));
  EXPECT_EQ((Forward<int16_t, int32_t>("ovkiSBGRToYCoCg_Rev_16s32s_C3P3R", {-32768, 0, 32767})),
            (std::vector<int>{-1, 65535, 1}));
  // The inverse undoes the steps backwards: t = Y - (Cg >> 1) = 250, G = Cg + t = 150, B = t - (Co
  // >> 1) = 200, R = B + Co = 300, held to 255.
  EXPECT_EQ((Inverse<int16_t, uint8_t>("ovkiYCoCgToBGR_Rev_16s8u_P3C3R", {200, 100, -100})),
            (std::vector<int>{200, 150, 255}));
  // R is formed from B = -10, before B is limited to 0.
  EXPECT_EQ((Inverse<int16_t, uint8_t>("ovkiYCoCgToBGR_Rev_16s8u_P3C3R", {0, 20, 0})),
            (std::vector<int>{0, 0, 10}));
  // The shift takes the whole 32-bit Cg.
  EXPECT_EQ((Inverse<int32_t, int16_t>("ovkiYCoCgToSBGR_Rev_32s16s_P3C3R", {0, 0, 65536})),
            (std::vector<int>{-32768, -32768, -32768}));
}

// Every 8-bit colour, in every position of a row that no group size divides, and 16-bit samples
// from the whole range with its extremes.
TEST(YCoCg, ReversiblePairsAreLossless) {
  constexpr int Width = 4093;
  // The height comes to 4100, giving 16781300 pixels, enough for all 2^24 colours; the last 4084
  // start again from colour 0.
  const ImageSize size{Width, (1 << 24) / Width + 1};
  const size_t pixels = size_t{Width} * size.height;
  std::vector<uint8_t> colours(3 * pixels);
  for (size_t i = 0; i < colours.size(); ++i) {
    // The pixel's number i / 3 is its colour, lowest byte first: pixel 0x010203 is stored as 3, 2,
    // 1.
    colours[i] = static_cast<uint8_t>((i / 3 % (1 << 24)) >> (8 * (i % 3)));
  }
  std::vector<int16_t> planes(3 * pixels);
  // The three planes lie one after another in a single allocation. Steps are in bytes, hence 2 x
  // Width for the 16-bit planes.
  int16_t* const plane[3]{planes.data(), planes.data() + pixels, planes.data() + 2 * pixels};
  std::vector<uint8_t> back(colours.size());
  ASSERT_EQ(ovkiBGRToYCoCg_Rev_8u16s_C3P3R(colours.data(), 3 * Width, plane, 2 * Width, size),
            StatusOk);
  ASSERT_EQ(ovkiYCoCgToBGR_Rev_16s8u_P3C3R(plane, 2 * Width, back.data(), 3 * Width, size),
            StatusOk);
  EXPECT_TRUE(back == colours);

  const std::string pairs[][2] = {
      {"ovkiSBGRToYCoCg_Rev_16s32s_C3P3R", "ovkiYCoCgToSBGR_Rev_32s16s_P3C3R"},
      {"ovkiSBGRToYCoCg_Rev_16s32s_C4P3R", "ovkiYCoCgToSBGR_Rev_32s16s_P3C4R"},
      {"ovkiSBGRToYCoCg_Rev_16s_C3P3R", "ovkiYCoCgToSBGR_Rev_16s_P3C3R"},
      {"ovkiSBGRToYCoCg_Rev_16s_C4P3R", "ovkiYCoCgToSBGR_Rev_16s_P3C4R"},
      {"ovkiBGRToYCoCg_Rev_8u16s_C4P3R", "ovkiYCoCgToBGR_Rev_16s8u_P3C4R"},
  };
  for (const auto& [forward, inverse] : pairs) {
    // The placement is varied as well, since the path taken through a row may depend on where its
    // buffers lie.
    for (const Placement placement : {Placement::Aligned, Placement::Skewed, Placement::PageEnd}) {
      Trial there(FindExport(forward), {37, 5}, placement, Dice(9));
      ASSERT_EQ(there.Run(), StatusOk);
      Trial back16(FindExport(inverse), {37, 5}, placement, Dice(9));
      for (size_t i = 0; i < 3; ++i) {
        for (int y = 0; y < 5; ++y) {
          // The inverse trial comes with a source of its own, which must be overwritten with the
          // forward planes before it runs.
          std::ranges::copy(there.dst.buffers[i].Row(y), back16.src.buffers[i].Row(y).begin());
        }
      }
      const bool four = inverse.ends_with("C4R");
      // An inverse that writes four channels needs an alpha argument; its value is free, as alpha
      // is skipped in the comparison.
      if (four) back16.parameters = {int64_t{0}};
      ASSERT_EQ(back16.Run(), StatusOk);
      for (int y = 0; y < 5; ++y) {
        const auto original = there.src.buffers[0].Row(y), restored = back16.dst.buffers[0].Row(y);
        // Rows are compared byte by byte, so the sample size is needed to find alpha: with 16-bit
        // samples it is bytes 6 and 7 of every 8.
        const size_t sample = forward.find("8u16s") != std::string::npos ? 1 : 2;
        for (size_t i = 0; i < original.size(); ++i) {
          if (four && i / sample % 4 == 3) continue;  // alpha is the caller's
          ASSERT_EQ(original[i], restored[i]) << forward << ", row " << y << ", byte " << i;
        }
      }
    }
  }
}

TEST(YCoCg, FourChannelsIgnoreAndSetAlpha) {
  const auto planesOf = [](uint8_t alpha) {
    return Apply<int16_t, uint8_t>("ovkiBGRToYCoCg_8u16s_C4P3R", {9, 1},
                                   {Repeat<uint8_t>({10, 20, 30, alpha}, 9)});
  };
  // Nine pixels differing in nothing but alpha must give identical planes.
  EXPECT_EQ(planesOf(0), planesOf(255));
  const Planes<int32_t> ycocg(3, Repeat<int32_t>({5}, 9));
  EXPECT_EQ(
      (Apply<int16_t, int32_t>("ovkiYCoCgToSBGR_32s16s_P3C4R", {9, 1}, ycocg, {int64_t{-7}})[0]),
      Repeat<int16_t>({-5, 10, 5, -7}, 9));
}

}  // namespace
}  // namespace ovk::test
