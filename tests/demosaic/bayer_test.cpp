#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "ovkcc.h"
#include "support/buffer.h"
#include "support/dice.h"

namespace ovk::test {
namespace {

// A whole source image with its rows one after another.
template <class T>
struct Mosaic {
  ImageSize size;
  std::vector<T> samples;

  static Mosaic Noise(ImageSize size, uint64_t seed) {
    Mosaic m{size, std::vector<T>(size_t(size.width) * size.height)};
    Dice dice(seed);
    for (T& s : m.samples) s = static_cast<T>(dice.Bits());
    return m;
  }
  static Mosaic Flat(ImageSize size, T value) {
    return {size, std::vector<T>(size_t(size.width) * size.height, value)};
  }

  T operator()(int x, int y) const { return samples[size_t(y) * size.width + x]; }
  int Step() const { return size.width * int{sizeof(T)}; }
};

template <class T>
constexpr T Unwritten = static_cast<T>(0xEEEE);

// The output of a region of `width` x `height` pixels, which starts out as Unwritten.
template <class T>
struct Output {
  Output(int w, int h) : width(w), samples(size_t(3) * w * h, Unwritten<T>) {}

  T* data() { return samples.data(); }
  int Step() const { return 3 * width * int{sizeof(T)}; }
  std::array<T, 3> operator()(int x, int y) const {
    const size_t at = 3 * (size_t(y) * width + x);
    return {samples[at], samples[at + 1], samples[at + 2]};
  }
  bool operator==(const Output&) const = default;

  int width;
  std::vector<T> samples;
};

Status Cfa(const uint8_t* src, ImageRect roi, ImageSize size, int step, uint8_t* dst, int dstStep,
           BayerGrid grid) {
  return ovkiCFAToRGB_8u_C1C3R(src, roi, size, step, dst, dstStep, grid, 0);
}
Status Cfa(const uint16_t* src, ImageRect roi, ImageSize size, int step, uint16_t* dst, int dstStep,
           BayerGrid grid) {
  return ovkiCFAToRGB_16u_C1C3R(src, roi, size, step, dst, dstStep, grid, 12345);
}

template <class T>
Output<T> Interpolate(const Mosaic<T>& m, BayerGrid grid, ImageRect roi) {
  Output<T> out(roi.width, roi.height);
  EXPECT_EQ(Cfa(m.samples.data(), roi, m.size, m.Step(), out.data(), out.Step(), grid), StatusOk);
  return out;
}

// The colour of a pixel's own filter: 0 red, 1 green, 2 blue.
int OwnChannel(BayerGrid grid, int x, int y) {
  constexpr int Channels[4][2][2] = {
      {{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
  return Channels[grid][y & 1][x & 1];
}

TEST(CfaToRgb, ChecksInOrderAndWritesNothingOnError) {
  const Mosaic<uint8_t> m = Mosaic<uint8_t>::Flat({4, 4}, 9);
  struct Case {
    bool nullSource;
    ImageSize size;
    ImageRect roi;
    BayerGrid grid;
    Status expected;
  } const cases[] = {
      {true, {1, 4}, {0, 0, 4, 4}, 7, StatusNullPointer},
      {false, {1, 4}, {0, 0, 4, 4}, 7, StatusBadSize},
      {false, {4, 1}, {0, 0, 4, 4}, 0, StatusBadSize},
      {false, {2, 2}, {0, 0, 2, 2}, 4, StatusBadArgument},
      {false, {4, 4}, {-1, 0, 4, 4}, -1, StatusBadArgument},
      {false, {4, 4}, {-1, 0, 4, 4}, 0, StatusBadSize},
      {false, {4, 4}, {0, -1, 4, 4}, 3, StatusBadSize},
      {false, {4, 4}, {4, 0, 4, 4}, 3, StatusOk},
      {false, {4, 4}, {0, 4, 4, 4}, 3, StatusOk},
  };
  for (const Case& c : cases) {
    Output<uint8_t> out(4, 4);
    EXPECT_EQ(
        Cfa(c.nullSource ? nullptr : m.samples.data(), c.roi, c.size, 4, out.data(), 12, c.grid),
        c.expected);
    EXPECT_EQ(out, Output<uint8_t>(4, 4));
  }
}

TEST(CfaToRgb, SmallImagesAreAllBorder) {
  const Mosaic<uint8_t> two{{2, 2}, {100, 50, 61, 200}};
  EXPECT_EQ(Interpolate(two, BayerGridRGGB, {0, 0, 2, 2}).samples,
            (std::vector<uint8_t>{100, 56, 200, 100, 50, 200, 100, 61, 200, 100, 56, 200}));

  const Mosaic<uint16_t> three{{3, 3}, {10, 20, 30, 40, 50, 60, 70, 80, 90}};
  EXPECT_EQ(Interpolate(three, BayerGridBGGR, {0, 0, 3, 3}).samples,
            (std::vector<uint16_t>{50, 30, 10, 50, 20, 20, 50, 40, 30, 50, 40, 40, 50, 50,
                                   50, 50, 60, 60, 50, 60, 70, 50, 80, 80, 50, 70, 90}));
}

// A red site at (2, 2) of a 5 x 5 image, with reds two samples away at its left, right, top and
// bottom, greens 50 above, 53 below, 60 left and 70 right, and blues 10 to 14 on the diagonals.
TEST(CfaToRgb, GreenFollowsTheFlatterDirection) {
  struct Case {
    uint8_t right, bottom, green;
  } const cases[] = {{110, 104, 52}, {104, 110, 65}, {104, 104, 58}};
  for (const Case& c : cases) {
    Mosaic<uint8_t> m = Mosaic<uint8_t>::Noise({5, 5}, c.green);
    const auto set = [&](int x, int y, uint8_t v) { m.samples[size_t(y) * 5 + x] = v; };
    set(2, 2, 200), set(0, 2, 100), set(4, 2, c.right), set(2, 0, 100), set(2, 4, c.bottom);
    set(2, 1, 50), set(2, 3, 53), set(1, 2, 60), set(3, 2, 70);
    set(1, 1, 10), set(3, 1, 11), set(1, 3, 12), set(3, 3, 14);
    EXPECT_EQ(Interpolate(m, BayerGridRGGB, {0, 0, 5, 5})(2, 2),
              (std::array<uint8_t, 3>{200, c.green, 12}));
  }
}

// Whole rows take the vector body, single pixels the scalar form; both must give every bit alike,
// on noise and on samples of a few values, where gradients tie and averages round at every turn.
template <class T>
void ExpectPixelsAsAlone(const Mosaic<T>& m) {
  for (BayerGrid grid = 0; grid < 4; ++grid) {
    const Output<T> whole = Interpolate(m, grid, {0, 0, 45, 7});
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 45; ++x) {
        ASSERT_EQ(Interpolate(m, grid, {x, y, 1, 1})(0, 0), whole(x, y)) << x << ", " << y;
        ASSERT_EQ(whole(x, y)[OwnChannel(grid, x, y)], m(x, y));
      }
    }
  }
}

template <class T>
void ExpectPixelsAsAlone() {
  ExpectPixelsAsAlone(Mosaic<T>::Noise({45, 7}, sizeof(T)));
  Mosaic<T> few = Mosaic<T>::Noise({45, 7}, 5);
  for (T& v : few.samples) v = static_cast<T>(v % 4 == 3 ? ~T{0} : v % 4);
  ExpectPixelsAsAlone(few);
}

TEST(CfaToRgb, EveryPixelIsTheSameAlone) {
  ExpectPixelsAsAlone<uint8_t>();
  ExpectPixelsAsAlone<uint16_t>();
}

TEST(CfaToRgb, ClipsAtTheRightAndBottomEdgesOnly) {
  const Mosaic<uint8_t> m = Mosaic<uint8_t>::Noise({8, 8}, 3);
  const Output<uint8_t> whole = Interpolate(m, BayerGridGRBG, {0, 0, 8, 8});
  const Output<uint8_t> clipped = Interpolate(m, BayerGridGRBG, {3, 3, 10, 10});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(clipped(x, y), x < 5 && y < 5 ? whole(x + 3, y + 3) : Output<uint8_t>(1, 1)(0, 0));
    }
  }
}

Status Ahd(const uint8_t* src, ImageRect roi, ImageSize size, int step, uint8_t* dst, int dstStep,
           BayerGrid grid, uint8_t* buffer, int bufferStep) {
  return ovkiDemosaicAHD_8u_C1C3R(src, roi, size, step, dst, dstStep, grid, buffer, bufferStep);
}
Status Ahd(const uint16_t* src, ImageRect roi, ImageSize size, int step, uint16_t* dst, int dstStep,
           BayerGrid grid, uint16_t* buffer, int bufferStep) {
  return ovkiDemosaicAHD_16u_C1C3R(src, roi, size, step, dst, dstStep, grid, buffer, bufferStep);
}

// The work buffer: 30 rows of `width` + 6 samples and `spare` bytes more, filled with `fill`.
template <class T>
struct WorkBuffer {
  WorkBuffer(int width, int spare = 0, uint8_t fill = 0xFB)
      : step((width + 6) * int{sizeof(T)} + spare), bytes(size_t(30) * step, fill) {}

  T* data() { return reinterpret_cast<T*>(bytes.data()); }

  int step;
  std::vector<uint8_t> bytes;
};

// Demosaics `roi` into an output of `width` x `height` pixels.
template <class T>
Output<T> Demosaic(const Mosaic<T>& m, BayerGrid grid, ImageRect roi, int width, int height,
                   WorkBuffer<T> buffer) {
  Output<T> out(width, height);
  EXPECT_EQ(Ahd(m.samples.data(), roi, m.size, m.Step(), out.data(), out.Step(), grid,
                buffer.data(), buffer.step),
            StatusOk);
  return out;
}
template <class T>
Output<T> Demosaic(const Mosaic<T>& m, BayerGrid grid, ImageRect roi) {
  return Demosaic(m, grid, roi, roi.width, roi.height, WorkBuffer<T>(roi.width));
}

TEST(DemosaicAhd, ChecksInOrderAndWritesNothingOnError) {
  const Mosaic<uint8_t> m = Mosaic<uint8_t>::Flat({5, 5}, 9);
  WorkBuffer<uint8_t> buffer(5);
  struct Case {
    bool nullSource, nullBuffer;
    ImageSize size;
    ImageRect roi;
    BayerGrid grid;
    Status expected;
  } const cases[] = {
      {true, false, {4, 5}, {0, 0, 5, 5}, 7, StatusNullPointer},
      {false, false, {4, 100}, {0, 0, 4, 5}, 0, StatusBadSize},
      {false, false, {5, 4}, {0, 0, 4, 4}, 7, StatusBadSize},
      {false, false, {5, 5}, {0, 0, 5, 5}, 4, StatusBadArgument},
      {false, true, {5, 5}, {0, 0, 5, 5}, -1, StatusBadArgument},
      {false, true, {5, 5}, {0, 0, 5, 5}, 0, StatusNullPointer},
      {false, true, {5, 5}, {4, 4, 1, 1}, 0, StatusNullPointer},
      {false, true, {5, 5}, {5, 0, 1, 1}, 0, StatusOk},
      {false, false, {5, 5}, {0, 5, 5, 5}, 0, StatusOk},
      {false, false, {5, 5}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 1, StatusOk},
      {false, false, {5, 5}, {0, 0, 0, 5}, 2, StatusOk},
  };
  for (const Case& c : cases) {
    Output<uint8_t> out(5, 5);
    EXPECT_EQ(Ahd(c.nullSource ? nullptr : m.samples.data(), c.roi, c.size, 5, out.data(), 15,
                  c.grid, c.nullBuffer ? nullptr : buffer.data(), buffer.step),
              c.expected);
    EXPECT_EQ(out, Output<uint8_t>(5, 5));
  }
}

// A region that starts left of or above the image moves to its edge; one as large as the integers
// allow is clipped without overflow.
TEST(DemosaicAhd, ClipsAnyRegionToTheImage) {
  const Mosaic<uint8_t> m = Mosaic<uint8_t>::Noise({20, 13}, 5);
  const Output<uint8_t> whole = Demosaic(m, BayerGridGBRG, {0, 0, 20, 13});
  EXPECT_EQ(Demosaic(m, BayerGridGBRG, {0, 0, INT_MAX, INT_MAX}, 20, 13, WorkBuffer<uint8_t>(20)),
            whole);
  EXPECT_EQ(Demosaic(m, BayerGridGBRG, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 20, 13,
                     WorkBuffer<uint8_t>(20)),
            whole);
  EXPECT_EQ(Demosaic(m, BayerGridGBRG, {-2, -2, 8, 8}), Demosaic(m, BayerGridGBRG, {0, 0, 8, 8}));

  const Output<uint8_t> right = Demosaic(m, BayerGridGBRG, {16, 9, 10, 10});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      if (x >= 4 || y >= 4) {
        EXPECT_EQ(right(x, y), Output<uint8_t>(1, 1)(0, 0));
      }
    }
  }
}

template <class T>
void ExpectFlatImagesToStayFlat(std::initializer_list<T> values) {
  for (const T v : values) {
    for (BayerGrid grid = 0; grid < 4; ++grid) {
      const Output<T> out = Demosaic(Mosaic<T>::Flat({19, 14}, v), grid, {0, 0, 19, 14});
      EXPECT_EQ(out.samples, std::vector<T>(out.samples.size(), v));
    }
  }
}

TEST(DemosaicAhd, FlatImagesStayFlat) {
  ExpectFlatImagesToStayFlat<uint8_t>({0, 1, 128, 255});
  ExpectFlatImagesToStayFlat<uint16_t>({0, 255, 40000, 65535});
}

template <class T>
void ExpectOwnSamples(ImageSize size) {
  const Mosaic<T> m = Mosaic<T>::Noise(size, size.width);
  for (BayerGrid grid = 0; grid < 4; ++grid) {
    const Output<T> out = Demosaic(m, grid, {0, 0, size.width, size.height});
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        ASSERT_EQ(out(x, y)[OwnChannel(grid, x, y)], m(x, y)) << x << ", " << y;
      }
    }
  }
}

TEST(DemosaicAhd, EveryPixelKeepsItsOwnSample) {
  for (const ImageSize size : {ImageSize{5, 5}, {6, 9}, {37, 23}}) {
    ExpectOwnSamples<uint8_t>(size);
    ExpectOwnSamples<uint16_t>(size);
  }
}

// Neither what the buffer held nor how far apart its rows lie changes the output; a 16-bit buffer
// rounds an odd step down.
template <class T>
void ExpectTheBufferToBeScratch() {
  const Mosaic<T> m = Mosaic<T>::Noise({27, 16}, 11);
  const ImageRect roi{1, 2, 25, 13};
  const Output<T> first = Demosaic(m, BayerGridBGGR, roi, 25, 13, WorkBuffer<T>(25, 0, 0x00));
  EXPECT_EQ(Demosaic(m, BayerGridBGGR, roi, 25, 13, WorkBuffer<T>(25, 0, 0xFF)), first);
  EXPECT_EQ(Demosaic(m, BayerGridBGGR, roi, 25, 13, WorkBuffer<T>(25, 42, 0x80)), first);
  EXPECT_EQ(Demosaic(m, BayerGridBGGR, roi, 25, 13, WorkBuffer<T>(25, 1, 0x7F)), first);
}

TEST(DemosaicAhd, TheWorkBufferIsScratch) {
  ExpectTheBufferToBeScratch<uint8_t>();
  ExpectTheBufferToBeScratch<uint16_t>();
}

// The least work buffer: 29 rows of the pitch and, in the last, which holds a map, that map's
// width + 2 elements, ending at an inaccessible page. A 16-bit buffer of an odd step uses one byte
// less of each row.
template <class T>
void ExpectTheLeastBufferToServe() {
  const Mosaic<T> m = Mosaic<T>::Noise({31, 22}, 21);
  for (const ImageRect roi :
       {ImageRect{0, 0, 31, 22}, {3, 1, 17, 20}, {0, 0, 1, 22}, {7, 6, 14, 10}, {30, 21, 1, 1}}) {
    const Output<T> expected = Demosaic(m, BayerGridGBRG, roi);
    for (const int spare : {0, 1}) {
      const int step = (roi.width + 6) * int{sizeof(T)} + spare;
      const int pitch = sizeof(T) == 1 ? step : step & ~1;
      const Buffer least(29 * pitch + (roi.width + 2) * int{sizeof(T)}, 1, Placement::PageEnd);
      Output<T> out(roi.width, roi.height);
      ASSERT_EQ(Ahd(m.samples.data(), roi, m.size, m.Step(), out.data(), out.Step(), BayerGridGBRG,
                    reinterpret_cast<T*>(least.origin()), step),
                StatusOk);
      EXPECT_EQ(out, expected) << roi.x << ", " << roi.y << ", " << roi.width << ", " << spare;
    }
  }
}

TEST(DemosaicAhd, TheLeastWorkBufferServes) {
  ExpectTheLeastBufferToServe<uint8_t>();
  ExpectTheLeastBufferToServe<uint16_t>();
}

// A row's choices restart at the first pixel of each rectangle. Where the interior and the strips
// of two calls start their rows at the same column, the rows agree, whichever pass made them.
template <class T>
void ExpectInteriorRowsAsStrips() {
  const Mosaic<T> m = Mosaic<T>::Noise({60, 24}, 7);
  for (int width = 2; width <= 40; width += 2) {
    const ImageRect roi{6, 6, width, 10};  // all of it interior, a red site at its origin
    const Output<T> interior = Demosaic(m, BayerGridRGGB, roi);
    for (int y = 0; y < roi.height; ++y) {
      const Output<T> strip = Demosaic(m, BayerGridRGGB, {roi.x, roi.y + y, width, 1});
      for (int x = 0; x < width; ++x) ASSERT_EQ(strip(x, 0), interior(x, y)) << x << ", " << y;
    }
  }
}

TEST(DemosaicAhd, TheInteriorAgreesWithTheStrips) {
  ExpectInteriorRowsAsStrips<uint8_t>();
  ExpectInteriorRowsAsStrips<uint16_t>();
}

// Regions of an image 5 samples wide are all strips that start at column 0, so each output row
// depends on the row alone, in whichever phase its strip starts; the mirror reaches past the
// opposite edge there.
TEST(DemosaicAhd, StripsOfEveryPhaseAgree) {
  const Mosaic<uint8_t> m = Mosaic<uint8_t>::Noise({5, 14}, 9);
  for (BayerGrid grid = 0; grid < 4; ++grid) {
    const Output<uint8_t> tall = Demosaic(m, grid, {0, 0, 5, 14});
    for (int y = 0; y < 14; ++y) {
      for (int h = 1; y + h <= 14; h += 3) {
        const Output<uint8_t> part = Demosaic(m, grid, {0, y, 5, h});
        for (int x = 0; x < 5; ++x) ASSERT_EQ(part(x, 0), tall(x, y)) << x << ", " << y;
      }
    }
  }
}

// Rows of the output lie a step apart, in bytes, in the interior and in every strip, and the bytes
// between them stay as they were.
TEST(DemosaicAhd, OutputRowsAreAStepApart) {
  const Mosaic<uint16_t> m = Mosaic<uint16_t>::Noise({24, 20}, 13);
  const ImageRect roi{1, 0, 22, 19};
  const Output<uint16_t> packed = Demosaic(m, BayerGridGRBG, roi);
  constexpr int Spare = 2;  // samples after each row: 4 bytes
  std::vector<uint16_t> padded(size_t(3 * roi.width + Spare) * roi.height, Unwritten<uint16_t>);
  WorkBuffer<uint16_t> buffer(roi.width);
  ASSERT_EQ(ovkiDemosaicAHD_16u_C1C3R(m.samples.data(), roi, m.size, m.Step(), padded.data(),
                                      (3 * roi.width + Spare) * 2, BayerGridGRBG, buffer.data(),
                                      buffer.step),
            StatusOk);
  for (int y = 0; y < roi.height; ++y) {
    const auto row = padded.begin() + ptrdiff_t{y} * (3 * roi.width + Spare);
    EXPECT_TRUE(std::equal(row, row + 3 * roi.width, packed.samples.begin() + 3 * roi.width * y));
    EXPECT_EQ(row[3 * roi.width], Unwritten<uint16_t>);
    EXPECT_EQ(row[3 * roi.width + 1], Unwritten<uint16_t>);
  }
}

// A 16-bit source's step is not rounded: rows an odd number of bytes apart, every other one at an
// odd address, give what the same samples give packed, in the interior and in every strip.
TEST(DemosaicAhd, AnOddSourceStepIsTakenAsItIs) {
  const Mosaic<uint16_t> m = Mosaic<uint16_t>::Noise({37, 23}, 19);
  const ImageRect roi{0, 0, 37, 23};
  const int step = m.Step() + 3;
  std::vector<uint8_t> bytes(size_t(step) * m.size.height);
  for (int y = 0; y < m.size.height; ++y) {
    std::memcpy(&bytes[size_t(y) * step], &m.samples[size_t(y) * m.size.width], m.Step());
  }
  for (BayerGrid grid = 0; grid < 4; ++grid) {
    Output<uint16_t> out(roi.width, roi.height);
    WorkBuffer<uint16_t> buffer(roi.width);
    ASSERT_EQ(Ahd(reinterpret_cast<const uint16_t*>(bytes.data()), roi, m.size, step, out.data(),
                  out.Step(), grid, buffer.data(), buffer.step),
              StatusOk);
    EXPECT_EQ(out, Demosaic(m, grid, roi)) << grid;
  }
}

// On samples from 100 to 155 no red or blue leaves the 8-bit range before its limit, so both
// sample sizes make the same choices and give the same values, by their different lanes.
TEST(DemosaicAhd, BothSampleSizesAgreeWithinTheSmallerRange) {
  const Mosaic<uint8_t> noise = Mosaic<uint8_t>::Noise({41, 23}, 17);
  Mosaic<uint8_t> narrow{noise.size, {}};
  for (const uint8_t v : noise.samples)
    narrow.samples.push_back(static_cast<uint8_t>(100 + v % 56));
  const Mosaic<uint16_t> wide{narrow.size, {narrow.samples.begin(), narrow.samples.end()}};
  for (BayerGrid grid = 0; grid < 4; ++grid) {
    const Output<uint8_t> small = Demosaic(narrow, grid, {0, 0, 41, 23});
    const Output<uint16_t> large = Demosaic(wide, grid, {0, 0, 41, 23});
    EXPECT_TRUE(std::equal(small.samples.begin(), small.samples.end(), large.samples.begin()));
  }
}

}  // namespace
}  // namespace ovk::test
