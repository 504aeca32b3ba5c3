/*
 * Checks that two filters, one from 420 to packed 422 and one to three 420 planes, give the same
 * picture to within 1 whether an image is converted whole or in bands. BandImage runs both exports
 * on the same rows of one source, and Everything joins their outputs so that one comparison covers
 * all bytes. A first band leaves its last two rows to the band below, so each band is converted
 * inside the buffers of the whole image. Outputs start from a known fill, which shows the rows
 * that no call wrote.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ovkcc.h"
#include "support/buffer.h"
#include "support/dice.h"

namespace ovk::test {
namespace {

constexpr int Width = 40, Height = 16;  // both vector and scalar columns in every kind of row
// Real output may have this value too. Tests that look for it at single samples rely on their seed
// giving other values there.
constexpr uint8_t Unwritten = 0xEE;

// One image in both destinations, and a call of each for a band of it.
struct BandImage {
  // Seed 0 asks for a flat image of `value`. With another seed `value` is ignored, and the low
  // eight bits of each draw fill luma first, then chroma.
  explicit BandImage(uint8_t value = 0, uint32_t seed = 0) {
    Dice dice(seed);
    for (auto* plane : {&luma, &chroma}) {
      for (uint8_t& sample : *plane) sample = seed == 0 ? value : static_cast<uint8_t>(dice.Bits());
    }
  }

  struct Output {
    explicit Output(uint8_t fill = Unwritten)
        : packed(2 * Width * Height, fill),
          planes{std::vector<uint8_t>(Width * Height, fill),
                 std::vector<uint8_t>(Width / 2 * Height / 2, fill),
                 std::vector<uint8_t>(Width / 2 * Height / 2, fill)} {}

    std::vector<uint8_t> packed;
    std::array<std::vector<uint8_t>, 3> planes;
  };

  // The band of `rows` rows from row `first`, into both destinations.
  std::pair<Status, Status> Convert(Output& out, int first, int rows, FilterLayout layout) const {
    // `first` has to be even, since two luma rows share a chroma row. For first = 4 the offsets
    // are 160 in luma, 80 in chroma, 160 and 40 in the planes and 320 in the packed image. They
    // mark the band's own start; a later band also writes the two rows above it.
    const uint8_t* y = luma.data() + first * Width;
    const uint8_t* c = chroma.data() + first / 2 * Width;
    uint8_t* planes[] = {out.planes[0].data() + first * Width,
                         out.planes[1].data() + first / 2 * Width / 2,
                         out.planes[2].data() + first / 2 * Width / 2};
    const int steps[] = {Width, Width / 2, Width / 2};
    return {ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(y, Width, c, Width,
                                                   out.packed.data() + first * 2 * Width, 2 * Width,
                                                   {Width, rows}, layout),
            ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(y, Width, c, Width, planes, steps, {Width, rows},
                                                   layout)};
  }

  std::vector<uint8_t> luma = std::vector<uint8_t>(Width * Height);
  std::vector<uint8_t> chroma = std::vector<uint8_t>(Width * Height / 2);
};

constexpr std::pair<Status, Status> Ok{StatusOk, StatusOk};

// An index into the result tells the place: 0 to 1279 is the packed image, 1280 to 1919 the luma
// plane, then come 160 bytes for each chroma plane.
std::vector<uint8_t> Everything(const BandImage::Output& out) {
  std::vector<uint8_t> all = out.packed;
  for (const auto& plane : out.planes) all.insert(all.end(), plane.begin(), plane.end());
  return all;
}

TEST(BandFilter, BandsWriteEveryRowOnceAndAgreeWithTheWholeImage) {
  const BandImage image(0, 7);
  BandImage::Output whole, bands, others(0x11);
  EXPECT_EQ(image.Convert(whole, 0, Height, FilterLayoutWhole), Ok);
  for (BandImage::Output* out : {&bands, &others}) {
    EXPECT_EQ(image.Convert(*out, 0, 4, FilterLayoutFirst), Ok);
    EXPECT_EQ(image.Convert(*out, 4, 8, FilterLayoutMiddle), Ok);
    EXPECT_EQ(image.Convert(*out, 12, 4, FilterLayoutLast), Ok);
  }
  // Bytes that no band writes would keep the two fills apart.
  EXPECT_EQ(Everything(bands), Everything(others));
  const std::vector<uint8_t> a = Everything(whole), b = Everything(bands);
  for (size_t i = 0; i < a.size(); ++i) ASSERT_LE(std::abs(a[i] - b[i]), 1) << i;
}

TEST(BandFilter, AFlatImageStaysFlatInEveryBand) {
  for (const uint8_t value : {uint8_t{0}, uint8_t{77}, uint8_t{255}}) {
    const BandImage image(value);
    BandImage::Output whole, bands;
    image.Convert(whole, 0, Height, FilterLayoutWhole);
    image.Convert(bands, 0, 8, FilterLayoutFirst);
    image.Convert(bands, 8, 8, FilterLayoutLast);
    // The fill is none of the three values, so a refused call or a skipped row fails here too.
    EXPECT_EQ(Everything(whole), std::vector<uint8_t>(Everything(whole).size(), value));
    EXPECT_EQ(Everything(bands), Everything(whole));
  }
}

TEST(BandFilter, AFirstBandLeavesItsLastRowsToTheNext) {
  const BandImage image(0, 3);
  BandImage::Output out;
  EXPECT_EQ(image.Convert(out, 0, 2, FilterLayoutFirst), Ok);  // both rows belong to the next
  EXPECT_EQ(Everything(out), Everything(BandImage::Output{}));
  EXPECT_EQ(image.Convert(out, 0, 4, FilterLayoutFirst), Ok);
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(out.packed[y * 2 * Width] == Unwritten, y >= 2) << y;
    EXPECT_EQ(out.planes[0][y * Width] == Unwritten, y >= 2) << y;
  }
  EXPECT_NE(out.planes[1][0], Unwritten);
  EXPECT_EQ(out.planes[1][Width / 2], Unwritten);
}

TEST(BandFilter, ALayoutThatSelectsNoBandIsRefusedLast) {
  const BandImage image(0, 5);
  BandImage::Output out, whole;
  constexpr std::pair<Status, Status> Refused{StatusBadArgument, StatusBadArgument};
  // The value -1 & ~4 has every bit but one, so a single missing bit is enough to be refused. 5
  // and 20 are refused apart, while 53, used below, is 32 + 16 + 4 + 1 and holds the bits of both.
  for (const FilterLayout layout : {0, 5, 20, 2, -1 & ~4}) {
    EXPECT_EQ(image.Convert(out, 0, Height, layout), Refused) << layout;
  }
  // The same layout with a height of 1 reports the size, and with null pointers, below, the
  // pointer: the layout is checked after both. The outer parentheses keep the macro from splitting
  // its arguments at the commas in the braces.
  EXPECT_EQ(image.Convert(out, 0, 1, 5), (std::pair<Status, Status>{StatusBadSize, StatusBadSize}));
  EXPECT_EQ(Everything(out), Everything(BandImage::Output{}));
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(nullptr, 2, nullptr, 2, nullptr, 4, {2, 2}, 5),
            StatusNullPointer);
  // Any value with the three bits converts the whole image.
  EXPECT_EQ(image.Convert(out, 0, Height, 53), Ok);
  EXPECT_EQ(image.Convert(whole, 0, Height, FilterLayoutWhole), Ok);
  EXPECT_EQ(Everything(out), Everything(whole));
}

TEST(BandFilter, AWholeImageOfTwoRowsWeighsItsRowsThreeToOne) {
  BandImage image;
  std::fill_n(image.luma.begin(), Width, 10);
  std::fill_n(image.luma.begin() + Width, Width, 11);
  std::fill_n(image.chroma.begin(), Width, 99);
  BandImage::Output out;
  // The odd third row is dropped, so row 2 keeps its fill. Luma row 2 and chroma row 1 are 0 in
  // the source, and mixing them in would lower the values expected here.
  EXPECT_EQ(image.Convert(out, 0, 3, FilterLayoutWhole), Ok);
  EXPECT_EQ(out.packed[0], 10);          // (3 * 10 + 11) >> 2
  EXPECT_EQ(out.packed[2 * Width], 10);  // (10 + 3 * 11) >> 2
  EXPECT_EQ(out.packed[1], 99);
  EXPECT_EQ(out.packed[4 * Width], Unwritten);
  EXPECT_EQ(out.planes[1][0], 99);
}

// Planes of whole 64-pixel blocks on aligned rows take kernels of their own. They agree with the
// others on the whole image, but a first band computes its inner luma rows by another vector form.
TEST(BandFilter, AlignedPlanesDifferFromOthersOnlyInTheFirstBand) {
  constexpr int W = 64, H = 16;
  const Buffer luma(W, H, Placement::Aligned), chroma(W, H / 2, Placement::Aligned);
  for (int y = 0; y < H; ++y) std::ranges::fill(luma.Row(y), static_cast<uint8_t>(y));
  for (int y = 0; y < H / 2; ++y) std::ranges::fill(chroma.Row(y), static_cast<uint8_t>(9 * y));
  // The rows that a call writes, plane by plane.
  const auto convert = [&](Placement placement, FilterLayout layout) {
    // A first band does not write its last two luma rows and last chroma row, so their contents
    // must stay out of the comparison.
    const int lumaRows = layout == FilterLayoutFirst ? H - 2 : H;
    const int chromaRows = layout == FilterLayoutFirst ? H / 2 - 1 : H / 2;
    const Buffer y(W, H, placement), cb(W / 2, H / 2, placement), cr(W / 2, H / 2, placement);
    uint8_t* planes[] = {y.origin(), cb.origin(), cr.origin()};
    const int steps[] = {y.step(), cb.step(), cr.step()};
    EXPECT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(luma.origin(), luma.step(), chroma.origin(),
                                                     chroma.step(), planes, steps, {W, H}, layout),
              StatusOk);
    std::array<std::vector<uint8_t>, 3> out;
    for (int i = 0; i < 3; ++i) {
      const Buffer& plane = i == 0 ? y : i == 1 ? cb : cr;
      for (int row = 0; row < (i == 0 ? lumaRows : chromaRows); ++row) {
        out[i].insert(out[i].end(), plane.Row(row).begin(), plane.Row(row).end());
      }
    }
    return out;
  };
  EXPECT_EQ(convert(Placement::Aligned, FilterLayoutWhole),
            convert(Placement::Skewed, FilterLayoutWhole));

  const auto aligned = convert(Placement::Aligned, FilterLayoutFirst);
  const auto skewed = convert(Placement::Skewed, FilterLayoutFirst);
  EXPECT_EQ(aligned[1], skewed[1]);
  EXPECT_EQ(aligned[2], skewed[2]);
  // Averages round halves up. For row 5 one form gives avg(avg(4, 5), avg(5, 6)) = avg(5, 6) = 6,
  // the other avg(5, avg(4, 6)) = avg(5, 5) = 5. Row 0 has no row above it and is left out.
  for (int row = 1; row < H - 2; ++row) {
    // Rows r - 1, r, r + 1: avg(avg(a, b), avg(b, d)) gives r + 1, avg(b, avg(a, d)) gives r.
    EXPECT_EQ(aligned[0][row * W + W - 1], row + 1) << row;
    EXPECT_EQ(skewed[0][row * W], row) << row;
  }
}

}  // namespace
}  // namespace ovk::test
