#include "lumachroma/subsampled_rows.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

TEST(Yuv, WhiteComesOutAs254WhereEveryProductFloors) {
  EXPECT_EQ(Apply("ovkiRGBToYUV_8u_C3R", {17, 1}, {Repeat({255, 255, 255}, 17)})[0],
            Repeat({254, 127, 127}, 16) + Repeat({255, 128, 128}, 1));
  EXPECT_EQ(Apply("ovkiRGBToYUV_8u_AC4R", {2, 1}, {Repeat({255, 255, 255, 0}, 2)})[0],
            Repeat({255, 128, 128, Unwritten}, 2));
  const Planes<> white(3, Repeat({255}, 17));
  EXPECT_EQ(Apply("ovkiRGBToYUV_8u_P3R", {17, 1}, white),
            (Planes<>{Repeat({254}, 17), Repeat({127}, 16) + Repeat({128}, 1),
                      Repeat({127}, 16) + Repeat({128}, 1)}));
}

// Forms that add one to twice the luma before deriving U and V make 127 of black's.
TEST(Yuv, BlackGets127WhereTwiceTheLumaIsRoundedUp) {
  const std::vector<uint8_t> chroma = Repeat({127}, 8) + Repeat({128}, 1);
  EXPECT_EQ(Apply("ovkiRGBToYUV_8u_AC4P4R", {9, 1}, {Repeat({0, 0, 0, 7}, 9)}),
            (Planes<>{Repeat({0}, 9), chroma, chroma, Repeat({7}, 9)}));
  EXPECT_EQ(Apply("ovkiRGBToYUV422_8u_C3C2R", {18, 1}, {Repeat({0, 0, 0}, 18)})[0],
            Repeat({0, 127, 0, 127}, 8) + Repeat({0, 128, 0, 128}, 1));
}

TEST(Yuv, GreenOfZeroChromaDependsOnTheRounding) {
  const Planes<> zero(3, {0});
  EXPECT_EQ(Apply("ovkiYUVToRGB_8u_C3R", {1, 1}, {{0, 0, 0}}), (Planes<>{{0, 124, 0}}));
  EXPECT_EQ(Apply("ovkiYUVToRGB_8u_C3C4R", {1, 1}, {{0, 0, 0}}, {int64_t{0x5C}}),
            (Planes<>{{0, 125, 0, 0x5C}}));
  // (128, 255, 255): the Q1 form gives a green of 3, the exact ones 4. The fourth byte is 0.
  const Planes<> block{Repeat({128}, 4), {255}, {255}};
  EXPECT_EQ(Apply("ovkiYUV420ToRGB_8u_P3C3R", {2, 2}, block)[0], Repeat({255, 3, 255}, 4));
  EXPECT_EQ(Apply("ovkiYUV420ToRGB_8u_P3R", {2, 2}, block)[1], Repeat({4}, 4));
  EXPECT_EQ(Apply("ovkiYUV420ToRGB_8u_P3AC4R", {2, 2}, block)[0], Repeat({255, 4, 255, 0}, 4));
}

// A row of one packed pixel takes its U for both differences, and truncates: a pair would round.
TEST(Yuv, APackedRowOfOnePixelHasOnlyU) {
  EXPECT_EQ(Apply("ovkiYUV422ToRGB_8u_C2C3R", {1, 2}, {{100, 200, 100, 200}}),
            (Planes<>{Repeat({182, 29, 246}, 2)}));
  EXPECT_EQ(Apply("ovkiYUV422ToRGB_8u_C2C3R", {2, 1}, {{100, 200, 100, 200}})[0][1], 30);
}

TEST(Yuv, Subsampling420ConvertsWholeBlocksOnly) {
  const Planes<> src{Repeat({255, 255, 255}, 15)};
  EXPECT_EQ(Apply("ovkiRGBToYUV420_8u_C3P3R", {5, 3}, src),
            (Planes<>{Repeat({255, 255, 255, 255, Unwritten}, 2) + Repeat({Unwritten}, 5),
                      {128, 128, Unwritten, Unwritten, Unwritten, Unwritten},
                      {128, 128, Unwritten, Unwritten, Unwritten, Unwritten}}));
  EXPECT_EQ(Apply("ovkiRGBToYUV420_8u_P3", {4, 1}, Planes<>(3, Repeat({0}, 4))),
            (Planes<>{Repeat({Unwritten}, 4), {Unwritten, Unwritten}, {Unwritten, Unwritten}}));
}

// With 256 pixels or more and an even width, a whole image is one row, so its groups cross rows.
TEST(Yuv, AWholeImageCanBeOneRow) {
  const auto greens = [](ImageSize size) {
    const auto pixels = static_cast<size_t>(PixelCount(size)), chroma = pixels / 2;
    const Planes<> src{std::vector<uint8_t>(pixels, 128), std::vector<uint8_t>(chroma, 255),
                       std::vector<uint8_t>(chroma, 255)};
    return Apply("ovkiYUV422ToRGB_8u_P3", size, src)[1];
  };
  EXPECT_EQ(greens({10, 26}), Repeat({3}, 256) + Repeat({4}, 4));
  EXPECT_EQ(greens({10, 25}), Repeat({4}, 250));
  EXPECT_EQ(greens({260, 1}), Repeat({3}, 256) + Repeat({4}, 4));
}

// Width times height is counted in 64 bits: as a 32-bit product these would be 0 and negative.
TEST(Yuv, TheOneRowTestDoesNotOverflow) {
  EXPECT_TRUE(lumachroma::ConvertsAsOneRow({65536, 65536}));
  EXPECT_TRUE(lumachroma::ConvertsAsOneRow({46342, 46342}));
  EXPECT_FALSE(lumachroma::ConvertsAsOneRow({2, 127}));
  EXPECT_FALSE(lumachroma::ConvertsAsOneRow({15, 20}));
}

// The one conversion whose results depend on alignment.
TEST(Yuv, AlignedRgbTo422PlanesRoundsTheGroups) {
  alignas(16) uint8_t rgb[3 * 18 + 1], y[32], u[16], v[16];
  uint8_t* const planes[3] = {y, u, v};
  const int steps[3] = {32, 16, 16};
  for (const int offset : {0, 1}) {
    std::fill(std::begin(rgb), std::end(rgb), 255);
    EXPECT_EQ(ovkiRGBToYUV422_8u_C3P3R(rgb + offset, 64, planes, steps, {18, 1}), StatusOk);
    const uint8_t groups = offset == 0 ? 255 : 254, pairs = offset == 0 ? 254 : 255;
    EXPECT_EQ(std::vector<uint8_t>(y, y + 18), Repeat({groups}, 16) + Repeat({pairs}, 2));
    EXPECT_EQ(std::vector<uint8_t>(u, u + 9), Repeat({128}, 9));
  }
}

}  // namespace
}  // namespace ovk::test
