/*
 * Checks the reduction of images to a few levels per channel, by nearest level, ordered dither or
 * error diffusion, with optional noise. Most tests go through Apply, which takes an export's name
 * joined to a variant, a size, the source planes and the arguments that Method builds, and returns
 * the planes written. Status codes, buffer sizes and the one-bit export are checked by direct
 * calls, where the arguments themselves matter. Some expected pixels are worked out by hand;
 * others come from a second run with another shape, layout or buffer that has to agree.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "support/samples.h"

namespace ovk::test {
namespace {

// A work buffer that is large enough for any call here.
Argument Buffer() {
  // The memory is static, so the pointer outlives the call. Every Apply here shares it and finds
  // in it whatever the last call left.
  static std::vector<uint8_t> memory(1 << 16);
  return memory.data();
}

// Puts the arguments in the order in which the exports take them after the size, with the numbers
// widened to 64 bits so that one list holds them beside the pointer. The buffer is passed even
// where the method needs none, so null buffers are tested by direct calls instead.
Arguments Method(DitherType method, uint32_t levels, uint32_t noise = 0) {
  return {int64_t{noise}, int64_t{method}, int64_t{levels}, Buffer()};
}

// The variants of the table's lines, by method.
struct Variant {
  // Joined to the export's name by an underscore to form the label for Apply, so it has to match
  // the variant name in the table.
  const char* name;
  DitherType method;
};
constexpr Variant Variants[] = {{"nearest", DitherNone},
                                {"ordered", DitherBayer},
                                {"diffusion", DitherFloydSteinberg},
                                {"jarvis", DitherJarvisJudiceNinke},
                                {"stucki", DitherStucki}};
// Picked by position, so reordering Variants changes what is tested as diffusion.
constexpr Variant Diffusions[] = {Variants[2], Variants[3], Variants[4]};

TEST(ReduceBits, ChecksInOrder) {
  const uint16_t sample = 0;
  uint8_t pixel = 0;
  const auto call = [&](ImageSize size, uint32_t noise, DitherType method, uint32_t levels,
                        uint8_t* buffer) {
    return ovkiReduceBits_16u8u_C1R(&sample, 2, &pixel, 1, size, noise, method, levels, buffer);
  };
  struct Case {
    ImageSize size;
    uint32_t noise;
    DitherType method;
    uint32_t levels;
    bool buffer;
    Status expected;
  };
  // The rows walk down the order of the checks: size, noise, levels, method, buffer. The first row
  // breaks the first four at once and still reports the size. UINT32_MAX would pass for -1 if
  // noise were compared as a signed number. Method -1 with 256 levels reports the method, which
  // shows that 256 is still a valid number of levels for bytes.
  const Case cases[] = {
      {{0, 1}, 101, 7, 1, false, StatusBadSize},
      {{1, 1}, 101, DitherNone, 1, false, StatusBadNoise},  // noise is checked before the method
      {{1, 1}, 100, DitherNone, 2, false, StatusOk},        // and then ignored
      {{1, 1}, UINT32_MAX, DitherNone, 2, false, StatusBadNoise},
      {{1, 1}, 0, 7, 1, false, StatusBadLevels},
      {{1, 1}, 0, 7, 0, false, StatusBadLevels},
      {{1, 1}, 0, 7, 257, false, StatusBadLevels},
      {{1, 1}, 0, 7, 2, false, StatusBadDitherType},
      {{1, 1}, 0, -1, 256, false, StatusBadDitherType},
      {{1, 1}, 0, DitherBayer, 2, false, StatusOk},
      {{1, 1}, 1, DitherBayer, 2, false, StatusNullPointer},
      {{1, 1}, 0, DitherFloydSteinberg, 2, false, StatusNullPointer},
      {{1, 1}, 5, DitherStucki, 2, false, StatusNullPointer},
      {{1, 1}, 5, DitherStucki, 2, true, StatusOk},
  };
  // One pixel of Stucki with noise needs 12 + 48 + 64 + 6272 = 6396 bytes, by the sizes in the
  // next test.
  std::vector<uint8_t> buffer(8192);
  for (const Case& c : cases) {
    EXPECT_EQ(call(c.size, c.noise, c.method, c.levels, c.buffer ? buffer.data() : nullptr),
              c.expected)
        << c.noise << " " << c.method << " " << c.levels;
  }
  // The limit on levels follows the destination, one level for each value it can hold: 256 for
  // bytes, 65536 here.
  uint16_t wide = 0;
  EXPECT_EQ((ovkiReduceBits_16u_C1R(&wide, 2, &wide, 2, {1, 1}, 0, 0, 65536, nullptr)), StatusOk);
  EXPECT_EQ((ovkiReduceBits_16u_C1R(&wide, 2, &wide, 2, {1, 1}, 0, 0, 65537, nullptr)),
            StatusBadLevels);
}

TEST(ReduceBits, BufferSizes) {
  struct Case {
    int channels;
    int width;
    uint32_t noise;
    DitherType method;
    Status status;
    int size;
  };
  // The sizes follow from width, method and noise, not from the channels. Floyd-Steinberg takes 8
  // * width + 80, so 880 for 100 columns, and the two larger kernels 12 * width + 112, so 1312.
  // Noise adds 6272, giving 7152 and 7584, and makes ordered dither need 6336 where it otherwise
  // needs nothing. Among the refusals, size comes before channels and channels before noise.
  const Case cases[] = {
      {1, 100, 0, DitherFloydSteinberg, StatusOk, 880},
      {3, 100, 1, DitherFloydSteinberg, StatusOk, 7152},
      {4, 100, 0, DitherJarvisJudiceNinke, StatusOk, 1312},
      {9, 100, 100, DitherStucki, StatusOk, 7584},
      {1, 100, 0, DitherBayer, StatusOk, 0},
      {1, 100, 7, DitherBayer, StatusOk, 6336},
      {1, 100, 50, DitherNone, StatusOk, 0},
      {1, 1, 0, DitherFloydSteinberg, StatusOk, 88},
      {1, 0, 0, DitherFloydSteinberg, StatusBadSize, -1},
      {2, 100, 0, DitherFloydSteinberg, StatusBadChannels, -1},
      {0, 0, 0, DitherFloydSteinberg, StatusBadSize, -1},
      {5, 100, 150, DitherNone, StatusBadChannels, -1},
      {1, 100, 150, DitherNone, StatusBadNoise, -1},
      {1, 100, 0, 5, StatusBadDitherType, -1},
      // Sizes beyond the range of an int are refused, where they once wrapped round.
      {1, INT_MAX, 0, DitherStucki, StatusBadSize, -1},
      {1, (INT_MAX - 48 - 64) / 12 + 1, 0, DitherStucki, StatusBadSize, -1},
      {1, (INT_MAX - 48 - 64) / 12, 0, DitherStucki, StatusOk,
       12 * ((INT_MAX - 48 - 64) / 12) + 48 + 64},
      {1, INT_MAX, 0, DitherBayer, StatusOk, 0},
  };
  for (const Case& c : cases) {
    // Stays at -1 where the query refuses, which shows that a failure writes no size.
    int size = -1;
    // The height is 0 throughout and is accepted, as only the width counts.
    EXPECT_EQ((ovkiReduceBitsGetBufferSize(c.channels, {c.width, 0}, c.noise, c.method, &size)),
              c.status)
        << c.width;
    EXPECT_EQ(size, c.size) << c.width;
  }
  EXPECT_EQ((ovkiReduceBitsGetBufferSize(1, {0, 0}, 0, 0, nullptr)), StatusNullPointer);
}

TEST(ReduceBits, NearestLevels) {
  // Two levels of a byte part at 127.5, so 127 goes down and 128 up.
  EXPECT_EQ(
      (Apply("ovkiReduceBits_8u_C1R_nearest", {4, 1}, {{0, 127, 128, 255}}, Method(DitherNone, 2))),
      (Planes<>{{0, 0, 255, 255}}));
  // Samples outside 0 to 1 go to the nearer end. The comparison is strict, so exactly 0.5 stays at
  // the bottom.
  EXPECT_EQ((Apply<uint8_t, float>("ovkiReduceBits_32f8u_C1R_nearest", {4, 1},
                                   {{-0.25f, 0.5f, 0.50001f, 1.5f}}, Method(DitherNone, 2))),
            (Planes<>{{0, 0, 255, 255}}));
  // The signed range has its middle at -0.5, so 0 already belongs to the upper level.
  EXPECT_EQ((Apply<int16_t, int16_t>("ovkiReduceBits_16s_C1R_nearest", {2, 1}, {{-32768, 0}},
                                     Method(DitherNone, 2))),
            (Planes<int16_t>{{-32768, 32767}}));
}

// NaN goes to the bottom and the infinities to their ends, under every method.
TEST(ReduceBits, FloatsBeyondTheScale) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = INFINITY;
  // The final 1.0 is there to catch a spread error: a NaN, an infinity or 1e30 carried along the
  // row could keep it from reaching 65535. The 0.5 has no check of its own, as it scales to
  // 32767.5, between two of the 65536 levels.
  const std::vector<float> row{nan, inf, -inf, 1e30f, -1e30f, 0.5f, nan, 1.0f};
  for (const auto& [method, type] : Variants) {
    for (const uint32_t noise : {0u, 100u}) {
      const auto out = Apply<uint16_t, float>(std::string("ovkiReduceBits_32f16u_C1R_") + method,
                                              {8, 1}, {row}, Method(type, 65536, noise));
      EXPECT_EQ(out[0][0], 0) << method;
      EXPECT_EQ(out[0][1], 65535) << method;
      EXPECT_EQ(out[0][2], 0) << method;
      EXPECT_EQ(out[0][3], 65535) << method;
      EXPECT_EQ(out[0][4], 0) << method;
      EXPECT_EQ(out[0][7], 65535) << method;  // no error reached it from the pixels before
    }
  }
}

TEST(ReduceBits, FloydSteinbergSpreadsTheError) {
  // The first 128 becomes 255 and leaves -127, of which 7/16 goes right: 128 - 55.56 = 72.44 gives
  // 0. Below the first pixel arrive 5/16 of -127 and 3/16 of 72.44, making 128 - 39.7 + 13.6 =
  // 101.9, so the second row starts with 0.
  EXPECT_EQ((Apply("ovkiReduceBits_8u_C1R_diffusion", {4, 2}, {Repeat({128}, 8)},
                   Method(DitherFloydSteinberg, 2))),
            (Planes<>{{255, 0, 255, 0, 0, 255, 0, 255}}));
  // The first row stays black because the error carried along it converges: 64, 92, 104.25 and on
  // towards 64 / (1 - 7/16) = 113.8, below 127.5. In the second row the error from above is added,
  // so its first pixel reaches 101.25 and stays black, while the next reaches 160.6 and turns
  // white.
  EXPECT_EQ((Apply("ovkiReduceBits_8u_C1R_diffusion", {8, 3}, {Repeat({64}, 24)},
                   Method(DitherFloydSteinberg, 2))),
            (Planes<>{Repeat({0}, 8) + Repeat({0, 255}, 4) + Repeat({0}, 8)}));
}

// Who rounds the middle level 32767.5 of three: Floyd-Steinberg and noisy ordered dither in one and
// three channels round it up, the others truncate it.
TEST(ReduceBits, WhoRoundsLevels) {
  // 0 lies 32768 above the bottom of the signed range, so the middle one of three levels is
  // nearest. As a byte that level is 127.5: a result of 128 means rounded, 127 truncated. With a
  // single pixel no diffused error can blur the answer.
  const Planes<int16_t> zero{{0}};
  EXPECT_EQ((Apply<uint8_t, int16_t>("ovkiReduceBits_16s8u_C1R_diffusion", {1, 1}, zero,
                                     Method(DitherFloydSteinberg, 3))),
            (Planes<>{{128}}));
  EXPECT_EQ((Apply<uint8_t, int16_t>("ovkiReduceBits_16s8u_C1R_stucki", {1, 1}, zero,
                                     Method(DitherStucki, 3))),
            (Planes<>{{127}}));
  EXPECT_EQ((Apply<uint8_t, int16_t>("ovkiReduceBits_16s8u_C1R_jarvis", {1, 1}, zero,
                                     Method(DitherJarvisJudiceNinke, 3))),
            (Planes<>{{127}}));
}

// The entries run from 0/15 to 15/15 of 255, in steps of 17. A sample goes up only if it is above
// its threshold: 1 passes entry 0, 136 fails against 136, and 254 fails against 255.
TEST(ReduceBits, OrderedDitherThresholds) {
  // Entry 8/15 of 255 is exactly 136; entry 0 takes every sample up, entry 15/15 none but white.
  EXPECT_EQ((Apply("ovkiReduceBits_8u_C1R_ordered", {4, 4},
                   {{1, 136, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 254, 0, 0, 0}}, Method(DitherBayer, 2))),
            (Planes<>{{255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
  // 137 passes both 0 and 136, so together with the 136 above it pins the threshold from either
  // side.
  EXPECT_EQ((Apply("ovkiReduceBits_8u_C1R_ordered", {2, 1}, {{137, 137}}, Method(DitherBayer, 2))),
            (Planes<>{{255, 255}}));
  // 255 of eight levels quantises to 254.99998: 254 wherever the entry is not 0, 255 by the clamp
  // where it is.
  EXPECT_EQ(
      (Apply("ovkiReduceBits_8u_C1R_ordered", {3, 1}, {{255, 255, 255}}, Method(DitherBayer, 8))),
      (Planes<>{{255, 254, 254}}));
}

TEST(ReduceBits, ChannelsAreReducedApart) {
  std::vector<uint8_t> mixed;
  for (int i = 0; i < 30; ++i) mixed.push_back(static_cast<uint8_t>(i * 37 % 256));
  const auto three = Apply("ovkiReduceBits_8u_C3R_diffusion", {5, 2}, {mixed},
                           Method(DitherFloydSteinberg, 3, 20));
  for (int channel = 0; channel < 3; ++channel) {
    std::vector<uint8_t> plane, expected;
    for (int i = channel; i < 30; i += 3)
      plane.push_back(mixed[i]), expected.push_back(three[0][i]);
    // Agreement with noise 20 also means that the three samples of a pixel take the noise of their
    // column, as a single channel does, and not that of their place in the row.
    EXPECT_EQ((Apply("ovkiReduceBits_8u_C1R_diffusion", {5, 2}, {plane},
                     Method(DitherFloydSteinberg, 3, 20))[0]),
              expected);
  }
}

// A row's pixels do not depend on those to their right, nor on the number of rows, which decides
// whether four rows go together.
TEST(ReduceBits, DiffusionDoesNotDependOnTheShape) {
  std::vector<uint16_t> samples;
  for (int i = 0; i < 9 * 9; ++i) samples.push_back(static_cast<uint16_t>(i * 7919 % 65536));
  for (const auto& [method, type] : Diffusions) {
    const std::string label = std::string("ovkiReduceBits_16u_C1R_") + method;
    const auto whole = Apply<uint16_t, uint16_t>(label, {9, 9}, {samples}, Method(type, 5, 30))[0];
    // Nine rows are two fours and one over, five are one four and one over, and one row stands
    // alone, so the same row falls now inside a four and now outside.
    for (const ImageSize size : {ImageSize{9, 5}, ImageSize{9, 1}}) {
      // The width stays at 9, so the first 9 * height samples are the top rows of the same image.
      const std::vector<uint16_t> part(samples.begin(), samples.begin() + 9 * size.height);
      EXPECT_EQ((Apply<uint16_t, uint16_t>(label, size, {part}, Method(type, 5, 30))[0]),
                std::vector<uint16_t>(whole.begin(), whole.begin() + 9 * size.height))
          << method << size.height;
    }
  }
}

TEST(ReduceBits, TheFourthChannel) {
  const std::vector<uint8_t> bytes = Repeat({100, 150, 200, 250}, 5);
  const std::vector<float> floats = Repeat<float>({0.25f, 0.5f, 0.75f, 1.0f}, 5);
  for (const auto& [method, type] : Variants) {
    for (const uint32_t noise : {0u, 30u}) {
      const auto narrow = Apply(std::string("ovkiReduceBits_8u_AC4R_") + method, {5, 1}, {bytes},
                                Method(type, 2, noise));
      const auto wide = Apply<uint16_t, float>(std::string("ovkiReduceBits_32f16u_AC4R_") + method,
                                               {5, 1}, {floats}, Method(type, 2, noise));
      // Indices 3, 7, 11, 15 and 19 are the fourth samples, which have to keep the filling they
      // had before the call. Multiplying by 0x101 repeats the byte in both halves of a 16-bit
      // sample, as 0x12 becomes 0x1212.
      for (int i = 3; i < 20; i += 4) {
        EXPECT_EQ(narrow[0][i], Unwritten) << method;
        EXPECT_EQ(wide[0][i], Unwritten * 0x101) << method;
      }
    }
  }
  // C4, unlike AC4, reduces the fourth sample with the others: 250 becomes 255.
  EXPECT_EQ((Apply("ovkiReduceBits_8u_C4R_nearest", {1, 1}, {{100, 150, 200, 250}},
                   Method(DitherNone, 2))),
            (Planes<>{{0, 255, 255, 255}}));
}

// With one column, every pixel gets 5/16 of the error left above it and nothing else.
TEST(ReduceBits, OneColumnOfFloydSteinberg) {
  std::vector<uint8_t> expected;
  // The same rule in plain arithmetic: 100 gives 0 and leaves 100, then 100 + 31.25 = 131.25 gives
  // 255 and leaves -123.75, then 100 - 38.67 = 61.33 gives 0, and so on for eleven rows.
  for (float above = 0; expected.size() < 11;) {
    const float v = 100 + above * 5 / 16;
    expected.push_back(v > 127.5f ? 255 : 0);
    above = v - (v > 127.5f ? 255.0f : 0.0f);
  }
  EXPECT_EQ(Apply("ovkiReduceBits_8u_C1R_diffusion", {1, 11}, {std::vector<uint8_t>(11, 100)},
                  Method(DitherFloydSteinberg, 2))[0],
            expected);
}

TEST(ReduceBits, OneBit) {
  // Both vectors are taken by value, so the lists shared between the calls stay unchanged and dst
  // can be returned. The calls below have a height of 1, so the destination step of 8 need not
  // match the length of dst.
  const auto call = [](int offset, ImageSize size, DitherType method, uint32_t threshold,
                       std::vector<uint8_t> src, std::vector<uint8_t> dst) {
    // The Stucki size without noise, as in BufferSizes.
    std::vector<uint8_t> buffer(12 * size.width + 48 + 64);
    EXPECT_EQ(ovkiReduceBits_8u1u_C1R(src.data(), size.width, dst.data(), 8, offset, size, 0, 0,
                                      method, threshold, buffer.data()),
              StatusOk);
    return dst;
  };
  const std::vector<uint8_t> ones(40, 255), zeros(40, 0);
  // Bits that hold no pixel keep their values, at either end of the row.
  EXPECT_EQ((call(3, {10, 1}, DitherNone, 0, ones, {0, 0})), (std::vector<uint8_t>{0x1F, 0xF8}));
  // Offset 3 and width 2 cover bits 3 and 4 from the top, the mask 0x18. Ones leave 0xFF as it is,
  // and zeros clear just those two bits, giving 0xE7.
  EXPECT_EQ((call(3, {2, 1}, DitherNone, 0, ones, {0xFF})), (std::vector<uint8_t>{0xFF}));
  EXPECT_EQ((call(3, {2, 1}, DitherNone, 0, zeros, {0xFF})), (std::vector<uint8_t>{0xE7}));
  EXPECT_EQ((call(0, {3, 1}, DitherNone, 0, ones, {0})), (std::vector<uint8_t>{0xE0}));
  // Offset 11 counts as 3: the bits land in the first byte, not in the second.
  EXPECT_EQ((call(11, {2, 1}, DitherNone, 0, ones, {0})), (std::vector<uint8_t>{0x18}));
  // From bit 5, 36 pixels split into 3, 32 and 1: 0xAA gains 0x07 and becomes 0xAF, four bytes are
  // filled, and 0x55 gains 0x80 and becomes 0xD5.
  EXPECT_EQ((call(5, {36, 1}, DitherNone, 0, ones, {0xAA, 0, 0, 0, 0, 0x55})),
            (std::vector<uint8_t>{0xAF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD5}));
  // The threshold is strict.
  EXPECT_EQ((call(0, {2, 1}, DitherNone, 128, {128, 129}, {0})), (std::vector<uint8_t>{0x40}));
  // Stucki: 128s against 127 give 1 (E = -1023), then 0 (V = 860344, E = 840).
  EXPECT_EQ((call(0, {2, 1}, DitherStucki, 127, {128, 128}, {0})), (std::vector<uint8_t>{0x80}));
  // No byte is above 255, so this threshold leaves even white at 0, while 254 lets it through.
  EXPECT_EQ((call(0, {1, 1}, DitherStucki, 255, {255}, {0})), (std::vector<uint8_t>{0x00}));
  EXPECT_EQ((call(0, {1, 1}, DitherStucki, 254, {255}, {0})), (std::vector<uint8_t>{0x80}));

  uint8_t byte = 0;
  EXPECT_EQ((ovkiReduceBits_8u1u_C1R(&byte, 1, &byte, 1, -1, {1, 1}, 0, 0, 0, 0, nullptr)),
            StatusBadSize);
  // Method 3 is accepted and then fails for want of a buffer. The methods below fail as methods
  // although the buffer is null too, so the method is checked first.
  EXPECT_EQ((ovkiReduceBits_8u1u_C1R(&byte, 1, &byte, 1, 0, {1, 1}, 0, 0, 3, 0, nullptr)),
            StatusNullPointer);
  for (const DitherType other : {1, 2, 4}) {
    EXPECT_EQ((ovkiReduceBits_8u1u_C1R(&byte, 1, &byte, 1, 0, {1, 1}, 0, 0, other, 0, nullptr)),
              StatusBadDitherType);
  }
}

}  // namespace
}  // namespace ovk::test

namespace ovk::test {
namespace {

// The buffer of exactly the reported size serves at any address, and what it held does not matter.
TEST(ReduceBits, AnyBufferOfTheReportedSize) {
  // Neither 13 nor 6 is a multiple of four, so rows and columns are left over in both directions.
  constexpr ImageSize Size{13, 6};
  std::vector<float> src(4 * 13 * 6);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<float>(i % 17) / 16.0f;
  for (const DitherType method : {DitherFloydSteinberg, DitherStucki, DitherBayer}) {
    for (const uint32_t noise : {0u, 60u}) {
      int bytes = 0;
      ASSERT_EQ(ovkiReduceBitsGetBufferSize(4, Size, noise, method, &bytes), StatusOk);
      std::vector<uint16_t> first;
      // The offsets 0, 7, 14 and on to 63 give ten different positions modulo 64, and the filling
      // changes with them.
      for (int offset = 0; offset < 64; offset += 7) {
        // The buffer ends where the memory does, so that the sanitizers see any byte beyond it.
        std::vector<uint8_t> memory(offset + bytes, static_cast<uint8_t>(offset * 31));
        // Ordered dither without noise reports 0 bytes and has to work with a null pointer.
        uint8_t* buffer = bytes == 0 ? nullptr : memory.data() + offset;
        std::vector<uint16_t> dst(4 * 13 * 6);
        ASSERT_EQ(ovkiReduceBits_32f16u_C4R(src.data(), 4 * 4 * 13, dst.data(), 2 * 4 * 13, Size,
                                            noise, method, 300, buffer),
                  StatusOk);
        // The first offset sets the result that the others have to repeat.
        if (first.empty()) first = dst;
        EXPECT_EQ(dst, first) << method << " " << noise << " " << offset;
      }
    }
  }
}

}  // namespace
}  // namespace ovk::test

namespace ovk::test {
namespace {

// Noise enters the threshold by column modulo 1024 and by twice the row, so the thresholds repeat
// every 1024 columns and every 512 rows, and differ between neighbours.
TEST(ReduceBits, NoiseRepeatsEvery1024ColumnsAnd512Rows) {
  // One period and a little more, to have pairs to compare. Both 1024 and 512 are multiples of 4,
  // so the 4 by 4 dither matrix is back at the same entry as well.
  constexpr int Width = 1024 + 8, Height = 512 + 2;
  const auto out =
      Apply("ovkiReduceBits_8u_C1R_ordered", {Width, Height},
            {std::vector<uint8_t>(Width * Height, 100)}, Method(DitherBayer, 2, 50))[0];
  const auto at = [&](int x, int y) { return out[ptrdiff_t{y} * Width + x]; };
  // A uniform result would pass the comparisons whatever the noise did, so neighbours also have to
  // differ in more than 100 of the 2062 pairs.
  int changes = 0;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < Width; ++x) {
      ASSERT_EQ(at(x, y), at(x, y + 512)) << x << " " << y;
      if (x < 8) {
        ASSERT_EQ(at(x, y), at(x + 1024, y)) << x << " " << y;
      }
      if (x > 0) changes += at(x, y) != at(x - 1, y);
    }
  }
  EXPECT_GT(changes, 100);
}

// A pixel's level does not depend on the pixels to its right, in whole groups or alone, in every
// layout; the AC4 rows of bytes keep their fourth samples also where groups of four are written
// whole.
TEST(ReduceBits, OrderedDitherRowsDoNotDependOnTheirWidth) {
  constexpr int Wide = 11;
  for (const auto& [layout, samples] : {std::pair{"C1R", 1}, {"C3R", 3}, {"AC4R", 4}, {"C4R", 4}}) {
    for (const uint32_t noise : {0u, 40u}) {
      const std::string label = std::string("ovkiReduceBits_8u_") + layout + "_ordered";
      std::vector<uint8_t> src;
      for (int i = 0; i < Wide * samples; ++i) src.push_back(static_cast<uint8_t>(i * 89 % 256));
      const auto wide = Apply(label, {Wide, 1}, {src}, Method(DitherBayer, 3, noise))[0];
      // Widths 1 to 10 against 11 put the same pixel now inside a full group of four and now in
      // the remainder.
      for (int width = 1; width < Wide; ++width) {
        const std::vector<uint8_t> part(src.begin(), src.begin() + width * samples);
        EXPECT_EQ((Apply(label, {width, 1}, {part}, Method(DitherBayer, 3, noise))[0]),
                  std::vector<uint8_t>(wide.begin(), wide.begin() + width * samples))
            << label << " " << noise << " " << width;
      }
    }
  }
}

}  // namespace
}  // namespace ovk::test
