/*
 * Checks how a region of an image is divided for demosaicing: an interior kept clear of the
 * image's edges, and four strips around it. Partition chains the three steps under test: the
 * region is clipped first, the interior is found inside it, and the strips fill what is left.
 * Literal cases pin down the exact rectangles, and a sweep over small images then counts how often
 * each pixel is covered.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "demosaic/ahd_partition.h"

namespace ovk::ahd {
namespace {

struct Pieces {
  Span interior;
  std::array<Span, 4> strips;  // top, bottom, left, right
};

Pieces Partition(ImageRect roi, ImageSize size, BayerGrid grid) {
  const Span region = ClipToImage(roi, size);
  const Span interior = AhdInteriorRect(region, size, grid);
  return {interior, StripsAround(region, interior)};
}

// In the second case reds lie on even columns, so the interior starts at 6, the first red past a
// margin of 5. The right margin begins at 7, which leaves one column, and rounding down to an even
// size makes it 0. The top and bottom strips then cover the image between them.
TEST(AhdPartition, TheInteriorStartsOnARedSiteWithAnEvenSize) {
  struct Case {
    ImageSize size;
    ImageRect roi;
    BayerGrid grid;
    Span interior, top, bottom, left, right;
  } const cases[] = {
      {{12, 12},
       {0, 0, 12, 12},
       BayerGridBGGR,
       {5, 5, 2, 2},
       {0, 0, 12, 5},
       {0, 7, 12, 5},
       {0, 5, 5, 2},
       {7, 5, 5, 2}},
      {{12, 12},
       {0, 0, 12, 12},
       BayerGridRGGB,
       {6, 6, 0, 0},
       {0, 0, 12, 6},
       {0, 6, 12, 6},
       {0, 6, 6, 0},
       {6, 6, 6, 0}},
      {{100, 100},
       {0, 0, 3, 100},
       BayerGridRGGB,
       {3, 6, 0, 88},
       {0, 0, 3, 6},
       {0, 94, 3, 6},
       {0, 6, 3, 88},
       {3, 6, 0, 88}},
      {{100, 100},
       {96, 0, 4, 100},
       BayerGridRGGB,
       {96, 6, 0, 88},
       {96, 0, 4, 6},
       {96, 94, 4, 6},
       {96, 6, 0, 88},
       {96, 6, 4, 88}},
  };
  for (const Case& c : cases) {
    const Pieces p = Partition(c.roi, c.size, c.grid);
    EXPECT_EQ(p.interior, c.interior);
    EXPECT_EQ(p.strips, (std::array{c.top, c.bottom, c.left, c.right}));
  }
  // These are the origins of the left and right strips in the first case: the strips start on
  // different colours, although they share row 5.
  EXPECT_EQ(PhaseAt(BayerGridBGGR, 0, 5), Grbg);
  EXPECT_EQ(PhaseAt(BayerGridBGGR, 7, 5), Rggb);
}

TEST(AhdPartition, RegionsMoveToTheEdgeAndClipWithoutOverflow) {
  const ImageSize size{20, 13};
  // The region is moved and keeps its size; cutting it at the edge would leave 6 x 6.
  EXPECT_EQ(ClipToImage({-2, -2, 8, 8}, size), (Span{0, 0, 8, 8}));
  EXPECT_EQ(ClipToImage({0, 0, INT_MAX, INT_MAX}, size), (Span{0, 0, 20, 13}));
  EXPECT_EQ(ClipToImage({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, size), (Span{0, 0, 20, 13}));
  EXPECT_TRUE(ClipToImage({INT_MAX, 0, INT_MAX, 1}, size).IsEmpty());
  EXPECT_TRUE(ClipToImage({0, 13, 5, 5}, size).IsEmpty());
}

// Every pixel of the region belongs to exactly one piece, for every region of small images.
TEST(AhdPartition, ThePiecesCoverTheRegionOnce) {
  for (const ImageSize size : {ImageSize{5, 5}, {6, 11}, {13, 12}, {16, 17}}) {
    for (BayerGrid grid = 0; grid < 4; ++grid) {
      for (int x = -1; x < size.width; x += 2) {
        for (int y = -1; y < size.height; y += 3) {
          for (const ImageSize extent : {ImageSize{1, 1}, {4, 9}, {11, 6}, {INT_MAX, INT_MAX}}) {
            const ImageRect roi{x, y, extent.width, extent.height};
            const Pieces p = Partition(roi, size, grid);
            std::vector<int> count(size_t(size.width) * size.height);
            for (const Span& s : {p.interior, p.strips[0], p.strips[1], p.strips[2], p.strips[3]}) {
              // Empty pieces are skipped because they may still have one side above zero, such as
              // 0 x 88.
              for (int64_t r = s.y; !s.IsEmpty() && r < s.y + s.height; ++r) {
                for (int64_t c = s.x; c < s.x + s.width; ++c) ++count[size_t(r * size.width + c)];
              }
            }
            const Span region = ClipToImage(roi, size);
            for (int r = 0; r < size.height; ++r) {
              for (int c = 0; c < size.width; ++c) {
                const bool inside = c >= region.x && c < region.x + region.width && r >= region.y &&
                                    r < region.y + region.height;
                ASSERT_EQ(count[size_t(r) * size.width + c], inside ? 1 : 0)
                    << x << ", " << y << ": pixel " << c << ", " << r;
              }
            }
            // The 5 x 5 and 6 x 11 images are too narrow for two margins of 5, so these checks
            // take effect on the larger two.
            if (!p.interior.IsEmpty()) {
              EXPECT_EQ(PhaseAt(grid, p.interior.x, p.interior.y), Rggb);
              EXPECT_EQ(p.interior.width % 2 + p.interior.height % 2, 0);
              EXPECT_GE(std::min(p.interior.x, p.interior.y), AhdInteriorMargin);
              EXPECT_LE(p.interior.x + p.interior.width, size.width - AhdInteriorMargin);
              EXPECT_LE(p.interior.y + p.interior.height, size.height - AhdInteriorMargin);
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ovk::ahd
