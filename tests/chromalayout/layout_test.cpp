/*
 * Feeds small hand-made images to the chroma layout conversions and compares the planes they write
 * with literal values. Apply takes an export's name, a size and the source planes, and its result
 * is compared whole, so samples that a conversion leaves alone show as Unwritten. Where the order
 * of argument checks matters, the exports are called directly with their pointers and steps. The
 * streaming test goes through Trial and compares hashes, its images being too large to spell out.
 */
#include <gtest/gtest.h>

#include "support/samples.h"

namespace ovk::test {
namespace {

// Rows of samples, one after another.
Planes<> Rows(std::initializer_list<std::vector<uint8_t>> rows) {
  std::vector<uint8_t> plane;
  for (const auto& row : rows) plane.insert(plane.end(), row.begin(), row.end());
  return {plane};
}

TEST(Decimation, KeepsTheChromaOfTheUpperRow) {
  const auto out =
      Apply("ovkiYCbCr422ToYCbCr420_8u_C2P2R", {4, 2},
            Rows({{10, 20, 11, 30, 12, 21, 13, 31}, {40, 99, 41, 98, 42, 97, 43, 96}}));
  EXPECT_EQ(out, (Planes<>{{10, 11, 12, 13, 40, 41, 42, 43}, {20, 30, 21, 31}}));
  // A 4:1:1 row keeps the chroma of the first pixel pair of four.
  EXPECT_EQ(Apply("ovkiYCrCb422ToYCbCr411_8u_C2P3R", {4, 1}, Rows({{1, 2, 3, 4, 5, 6, 7, 8}})),
            (Planes<>{{1, 3, 5, 7}, {4}, {2}}));
}

TEST(Decimation, RoundsOddSizesDownSilently) {
  // The 5 x 3 image is converted as 4 x 2. The fifth pixel holds 77 in both bytes, so it would be
  // recognised if it reached the output.
  const std::vector<uint8_t> row{10, 128, 20, 130, 10, 128, 20, 130, 77, 77};
  const Planes<> src{row + row + row};
  const Planes<> out = Apply("ovkiYCbCr422ToYCbCr420_8u_C2P2R", {5, 3}, src);
  EXPECT_EQ(out[0], (std::vector<uint8_t>{10, 20, 10, 20, Unwritten, 10, 20, 10, 20, Unwritten,
                                          Unwritten, Unwritten, Unwritten, Unwritten, Unwritten}));
  EXPECT_EQ(out[1], (std::vector<uint8_t>{128, 130, 128, 130, Unwritten, Unwritten, Unwritten,
                                          Unwritten, Unwritten, Unwritten, Unwritten, Unwritten}));
}

TEST(Repacking, OnlyTheFiveFormsOfOddWidthsDiffer) {
  const Planes<> row{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  EXPECT_EQ(Apply("ovkiYCbCr422ToCbYCr422_8u_C2R", {5, 1}, row),
            (Planes<>{{2, 1, 4, 3, 6, 5, 8, 7, Unwritten, Unwritten}}));
  const Planes<> planes{{1, 3, 5, 7, 9}, {2, 6, 10}, {4, 8, 12}};
  EXPECT_EQ(Apply("ovkiYCbCr422ToCbYCr422_8u_P3C2R", {5, 1}, planes),  // StatusOddSize
            (Planes<>{{2, 1, 4, 3, 6, 5, 8, 7, Unwritten, Unwritten}}));
}

// Kept for callers' sake: the YCrCb name writes planes in the YCbCr order.
TEST(Repacking, TwoPlanesToYCrCbKeepTheYCbCrOrder) {
  const Planes<> src{{1, 2, 3, 4, 5, 6, 7, 8}, {50, 60, 51, 61}};  // 4 x 2
  for (const char* name : {"ovkiYCbCr420ToYCrCb420_8u_P2P3R", "ovkiYCbCr420_8u_P2P3R"}) {
    EXPECT_EQ(Apply(name, {4, 2}, src), (Planes<>{{1, 2, 3, 4, 5, 6, 7, 8}, {50, 51}, {60, 61}}));
  }
  uint8_t y[16], cbcr[8], one[4], two[4];
  // Two arguments are wrong at once, a null second plane and a width of 0; the status shows that
  // the size is tested before the entries of the array.
  uint8_t* planes[] = {y, nullptr, two};
  const int steps[] = {4, 2, 2};
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_8u_P2P3R(y, 4, cbcr, 4, planes, steps, {0, 4}), StatusBadSize);
  planes[1] = one;
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_8u_P2P3R(y, 4, cbcr, 4, planes, steps, {1, 4}), StatusBadSize);
}

// A null array of steps is reported after the other checks; one export tests it before its size.
TEST(Repacking, NullStepArraysComeAfterTheSize) {
  uint8_t image[64] = {};
  uint8_t* planes[] = {image, image, image};
  const uint8_t* sources[] = {image, image, image};
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3R(sources, nullptr, planes, nullptr, {1, 2}),
            StatusBadSize);
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3R(sources, nullptr, planes, nullptr, {2, 2}),
            StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr422_8u_C2P3R(image, 8, planes, nullptr, {1, 1}), StatusNullPointer);
}

TEST(Resampling, FourTwoZeroAndFourOneOneTradeSamplesBothWays) {
  Planes<> src{std::vector<uint8_t>(8 * 4), std::vector<uint8_t>(8 * 2)};  // 8 x 4, two planes
  // The values run 1, 4, 7 up to 46, no two alike, so a misplaced sample cannot pass for the right
  // one.
  for (size_t i = 0; i < src[1].size(); ++i) src[1][i] = static_cast<uint8_t>(3 * i + 1);
  const Planes<> split = Apply("ovkiYCbCr420ToYCbCr411_8u_P2P3R", {8, 4}, src);
  // Cb of the first 4:2:0 row is 1, 7, 13, 19: its even samples form the upper 4:1:1 row.
  EXPECT_EQ(split[1], (std::vector<uint8_t>{1, 13, 7, 19, 25, 37, 31, 43}));
  // Both layouts hold one chroma pair for four pixels, so the way back loses nothing: the rows 1,
  // 13 and 7, 19 interleave into 1, 7, 13, 19 again.
  const Planes<> merged = Apply("ovkiYCbCr411ToYCbCr420_8u_P3P2R", {8, 4}, split);
  EXPECT_EQ(merged[1], src[1]);
}

TEST(Resampling, FourOneOneSamplesServeFourPixels) {
  EXPECT_EQ(Apply("ovkiYCbCr411ToYCrCb422_8u_P3C2R", {4, 1}, {{1, 2, 3, 4}, {8}, {9}}),
            (Planes<>{{1, 9, 2, 8, 3, 9, 4, 8}}));
}

// Large enough to pass the cache by where the destination is aligned, and not where it is skewed.
TEST(Streaming, StreamedConversionsWriteWhatPlainOnesDo) {
  const auto hash = [](const char* label, ImageSize size, Placement placement) {
    // The same seed gives both placements the same source, without which their hashes could not be
    // compared.
    Trial trial(FindExport(label), size, placement, Dice(1));
    EXPECT_EQ(trial.Run(), StatusOk) << label;
    EXPECT_TRUE(trial.MarginsAreIntact()) << label;
    return trial.result().Hash();
  };
  for (const char* label : {"ovkiYCbCr422ToCbYCr422_8u_C2R", "ovkiYCbCr422ToYCrCb422_8u_P3C2R",
                            "ovkiYCrCb420ToCbYCr422_8u_P3C2R", "ovkiYCbCr411ToYCbCr422_8u_P2C2R",
                            "ovkiYCbCr411ToYCrCb422_8u_P3C2R", "ovkiYCbCr422ToYCbCr411_8u_C2P2R",
                            "ovkiYCbCr411_8u_P3P2R", "ovkiYCbCr422ToYCbCr411_8u_P3R"}) {
    EXPECT_EQ(hash(label, {1028, 900}, Placement::Aligned),
              hash(label, {1028, 900}, Placement::Skewed))
        << label;
  }
}

// Filtered and interlaced forms, on one column of chroma.

std::vector<uint8_t> Column(const Planes<>& planes, size_t plane, int width) {
  // Takes the first sample of each row, so rows must be packed `width` samples apart. The width
  // must be above zero, or the loop would not advance.
  std::vector<uint8_t> column;
  for (size_t i = 0; i < planes[plane].size(); i += width) column.push_back(planes[plane][i]);
  return column;
}

TEST(FourTapFilter, InterpolatesBetweenRowsAndClamps) {
  const auto run = [](const std::vector<uint8_t>& chroma) {
    const int rows = static_cast<int>(chroma.size());
    const Planes<> src{std::vector<uint8_t>(2 * 2 * rows), chroma, chroma};
    return Column(Apply("ovkiYCbCr420ToYCbCr422_Filter_8u_P3R", {2, 2 * rows}, src), 2, 1);
  };
  // The values fit weights of -1, 9, 9 and -1 sixteenths with the edge rows repeated. Between the
  // second and third rows that is (9 * 255 - 255) / 16 = 127.5, rounded to 128. One gap earlier it
  // is -15.9, clamped to 0, and one gap later 270.9, clamped to 255.
  EXPECT_EQ(run({0, 0, 255, 255}), (std::vector<uint8_t>{0, 0, 0, 128, 255, 255, 255, 255}));
  EXPECT_EQ(run({10, 20, 30, 40, 50, 60, 70, 80}),
            (std::vector<uint8_t>{10, 14, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 76, 80, 81}));
}

TEST(Interlace, BlendsWithinEachField) {
  // Chroma rows 0 and 2 form one field, 8 and 16, and rows 1 and 3 the other, 80 and 160. Output
  // row 2 blends the first field to 92 >> 3 = 11, and row 3 the second to 724 >> 3 = 90.
  const Planes<> src{std::vector<uint8_t>(2 * 8), {8, 80, 16, 160}, {0, 0, 0, 0}};
  EXPECT_EQ(Column(Apply("ovkiYCbCr420To422_Interlace_8u_P3R", {2, 8}, src), 1, 1),
            (std::vector<uint8_t>{8, 80, (5 * 8 + 3 * 16 + 4) >> 3, (7 * 80 + 160 + 4) >> 3,
                                  (8 + 7 * 16 + 4) >> 3, (3 * 80 + 5 * 160 + 4) >> 3, 16, 160}));
  // In the first field 1 and 0 give 1, but 0 and 1 give 0, so the earlier row weighs more; an even
  // mean would treat both alike.
  const Planes<> down{std::vector<uint8_t>(2 * 4), {1, 5, 0, 6}, {0, 0, 1, 0}};
  EXPECT_EQ(Apply("ovkiYCbCr422To420_Interlace_8u_P3R", {2, 4}, down),
            (Planes<>{std::vector<uint8_t>(8), {1, 6}, {0, 0}}));
}

TEST(Sampling1620, MeansRoundUpOverTheLeadingColumns) {
  // 18 chroma columns: 16 rounded up, one rounded down, and the edge.
  std::vector<uint8_t> row(18);
  for (int k = 0; k < 18; ++k) row[k] = static_cast<uint8_t>(1 + k % 2);
  const Planes<> src{std::vector<uint8_t>(72 * 4), row, row};
  const std::vector<uint8_t> even = Apply("ovkiYCbCr1620To420_8u_P3R", {72, 4}, src)[1];
  for (int k = 0; k < 17; ++k) EXPECT_EQ(even[2 * k + 1], k < 16 ? 2 : 1) << k;
  EXPECT_EQ(even[35], row[17]);
}

TEST(Sampling1620, OddRowsOfFourOneOneRoundUpInWholeGroupsOf32) {
  std::vector<uint8_t> chroma(80 * 2);
  for (int k = 0; k < 80; ++k) chroma[k] = static_cast<uint8_t>(k % 2 == 0);  // row 1 is zero
  const Planes<> src{std::vector<uint8_t>(160 * 4), chroma, chroma};
  const std::vector<uint8_t> out = Apply("ovkiYCbCr420To411_8u_P3R", {160, 4}, src)[2];
  // A row has 40 samples, 32 in a whole group and 8 over. Row 1 lies between source samples 1, 0
  // and a row of zeros, whose plain mean is 1/4: the group lifts it to 1, the other 8 samples drop
  // it to 0.
  for (int k = 0; k < 40; ++k) {
    EXPECT_EQ(out[k], 1);
    EXPECT_EQ(out[40 + k], k < 32 ? 1 : 0) << k;
  }
}

}  // namespace
}  // namespace ovk::test
