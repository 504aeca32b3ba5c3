#include "support/samples.h"

namespace ovk::test {
namespace {

// In each row pair the first columns take a fast form and the last an exact one, which can differ
// by a unit. Where the fast form ends depends on the export.
TEST(YCbCr420, TheColumnDecidesTheFormOfLuma) {
  // Groups of 8 up to a multiple of 16, one group of 4, then exact: gray 39 is 49, then 50.
  const Planes<> gray39 = Apply("ovkiBGRToYCbCr420_8u_C3P3R", {28, 2}, {Repeat({39}, 3 * 56)});
  EXPECT_EQ(gray39[0], Repeat(Repeat({49}, 20) + Repeat({50}, 8), 2));
  // Groups of 16, no group of 8 with 4 columns left, then exact: gray 100 is 101, then 102.
  const Planes<> gray100 = Apply("ovkiBGRToYCbCr420_8u_C3P2R", {20, 2}, {Repeat({100}, 3 * 40)});
  EXPECT_EQ(gray100[0], Repeat(Repeat({101}, 16) + Repeat({102}, 4), 2));
}

TEST(YCbCr420, ChromaComesInTheOrderOfTheName) {
  const std::vector<uint8_t> blue = Repeat({255, 0, 0}, 2 * 20);
  // The fast form of BT.601 chroma all but truncates: (239, 109) there, (240, 110) in the exact
  // one.
  EXPECT_EQ(Apply("ovkiBGRToYCbCr420_8u_C3P2R", {20, 2}, {blue})[1],
            Repeat({239, 109}, 8) + Repeat({240, 110}, 2));
  EXPECT_EQ(Apply("ovkiBGRToYCrCb420_8u_C3P3R", {2, 2}, {Repeat({255, 0, 0}, 4)}),
            (Planes<>{Repeat({41}, 4), {110}, {240}}));
}

TEST(YCbCr420, EachChromaPlaneKeepsItsStep) {
  const std::vector<uint8_t> blue = Repeat({255, 0, 0}, 4 * 4);
  std::vector<uint8_t> luma(16), cr(2 + 2, Unwritten), cb(5 + 2, Unwritten);
  uint8_t* const planes[3] = {luma.data(), cr.data(), cb.data()};
  const int steps[3] = {4, 2, 5};
  EXPECT_EQ(ovkiBGRToYCrCb420_8u_C3P3R(blue.data(), 12, planes, steps, {4, 4}), StatusOk);
  EXPECT_EQ(cr, Repeat({110}, 4));
  EXPECT_EQ(cb, (std::vector<uint8_t>{240, 240, Unwritten, Unwritten, Unwritten, 240, 240}));
}

TEST(YCbCr420, Hdtv709LimitsEveryColumnTo1Through254) {
  const Planes<> yellow =
      Apply("ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R", {28, 2}, {Repeat({0, 255, 255, 9}, 56)});
  EXPECT_EQ(yellow[0], Repeat({237}, 56));
  EXPECT_EQ(yellow[1], Repeat({1}, 14));
  const Planes<> white =
      Apply("ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R", {28, 2}, {Repeat({255}, 4 * 56)});
  EXPECT_EQ(white[0], Repeat({254}, 56));
}

TEST(YCbCr420, TheFourthByteOfASourcePixelIsIgnored) {
  std::vector<uint8_t> pixels(4 * 36 * 2), otherAlpha;
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37);
  otherAlpha = pixels;
  for (size_t i = 3; i < pixels.size(); i += 4) otherAlpha[i] = ~pixels[i];
  for (const char* label :
       {"ovkiBGRToYCbCr420_8u_AC4P3R", "ovkiRGBToYCrCb420_8u_AC4P3R",
        "ovkiBGRToYCbCr420_709CSC_8u_AC4P3R", "ovkiBGRToYCbCr420_709HDTV_8u_AC4P3R",
        "ovkiBGRToYCbCr420_8u_AC4P2R", "ovkiRGBToYCbCr420_8u_C4P2R",
        "ovkiBGRToYCbCr420_709CSC_8u_AC4P2R", "ovkiBGRToYCbCr411_8u_AC4P3R"}) {
    EXPECT_EQ(Apply(label, {36, 2}, {pixels}), Apply(label, {36, 2}, {otherAlpha})) << label;
  }
}

TEST(YCbCr420, OddColumnsAndRowsAreLeftAlone) {
  const Planes<> out = Apply("ovkiRGBToYCbCr420_8u_C3P2R", {3, 3}, {Repeat({255}, 27)});
  EXPECT_EQ(out[0], (std::vector<uint8_t>{235, 235, Unwritten, 235, 235, Unwritten} +
                     Repeat({Unwritten}, 3)));
  EXPECT_EQ(out[1], (std::vector<uint8_t>{128, 128} + Repeat({Unwritten}, 6)));
}

TEST(YCbCr420, DecodingFormsDependOnTheColumn) {
  // Groups of 16 pixels, one of 8, then exact: (0, 0, 10) gives green 128, then 127.
  const Planes<> f12 = Apply("ovkiYCbCr420ToRGB_8u_P3C3R", {14, 2},
                             {Repeat({0}, 28), Repeat({0}, 7), Repeat({10}, 7)});
  for (int x = 0; x < 14; ++x) EXPECT_EQ(f12[0][3 * x + 1], x < 8 ? 128 : 127) << x;
  // Groups of 8, then exact, and alpha everywhere: white gives green 174, then 173.
  const Planes<> hdtv = Apply("ovkiYCbCr420ToBGR_709HDTV_8u_P3C4R", {10, 2},
                              {Repeat({255}, 20), Repeat({255}, 5), Repeat({255}, 5)}, {{7}});
  EXPECT_EQ(hdtv[0], Repeat(Repeat({255, 174, 255, 7}, 8) + Repeat({255, 173, 255, 7}, 2), 2));
}

TEST(YCbCr420, TheTwoPlaneSetsDiffer) {
  const auto decode = [](const std::string& label, uint8_t y, std::vector<uint8_t> chroma) {
    return Apply(label, {2, 2}, {Repeat({y}, 4), chroma})[0];
  };
  EXPECT_EQ(decode("ovkiYCbCr420ToRGB_8u_P2C3R", 128, {128, 128}), Repeat({130, 131, 130}, 4));
  EXPECT_EQ(decode("ovkiYCrCb420ToRGB_8u_P2C3R", 128, {128, 128}), Repeat({130, 130, 130}, 4));
  EXPECT_EQ(decode("ovkiYCrCb420ToRGB_8u_P2C3R", 235, {128, 128}), Repeat({255, 254, 255}, 4));
  EXPECT_EQ(decode("ovkiYCbCr420ToRGB_8u_P2C3R", 180, {60, 200}), Repeat({255, 159, 54}, 4));
  EXPECT_EQ(decode("ovkiYCrCb420ToRGB_8u_P2C3R", 180, {200, 60}), Repeat({255, 159, 54}, 4));
}

TEST(YCbCr420, TheFilterInterpolatesTheRightPixelOfEachPair) {
  // With Y = 16 and Cb = 128, red is 6537 (Cr - 128) >> 12: Cr 138, 140 and 141 give 15, 19, 20.
  const Planes<> out = Apply("ovkiYCrCb420ToBGR_Filter_8u_P3C4R", {4, 2},
                             {Repeat({16}, 8), {138, 141}, {128, 128}}, {{7}});
  EXPECT_EQ(out[0], Repeat({0, 0, 15, 7, 0, 0, 19, 7, 0, 0, 20, 7, 0, 0, 20, 7}, 2));
  // The body floors each product and the tail only the sum: green 23, then 22.
  const Planes<> flat = Apply("ovkiYCrCb420ToBGR_Filter_8u_P3C4R", {18, 2},
                              {Repeat({16}, 36), Repeat({109}, 9), Repeat({109}, 9)}, {{7}});
  for (int x = 0; x < 18; ++x) EXPECT_EQ(flat[0][4 * x + 1], x < 16 ? 23 : 22) << x;
}

}  // namespace
}  // namespace ovk::test
