// The row walker's promises about stores: a store past the cache goes only into the caller's row,
// never into the block on the stack that stands in for a row's end, and the walker says whether it
// made one.
#include "frame/walk.h"
#include "simd/arithmetic.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/pages.h"

namespace ovk {
namespace {

// Cells of `Bytes` bytes, `Pixels` a block. With a spare byte, the last byte of each cell takes no
// part, and may lie past the end of a row: stores go round it.
template <int Bytes, int BlockPixels, bool Spare = false>
struct Cells {
  using Sample = uint8_t;
  static constexpr int Pixels = BlockPixels;
  static constexpr std::array Planes{
      PlaneShape{.bytes = Bytes, .spareBytes = Spare ? 1 : 0, .spareIsOurs = !Spare}};

  static std::array<U8x16, Pixels * Bytes / 16> Load(const uint8_t* p) {
    return LoadAll<U8x16, Pixels * Bytes / 16>(p);
  }

  template <StoreMode Mode>
  static void Store(const std::array<U8x16, Pixels * Bytes / 16>& v, uint8_t* p) {
    uint8_t block[Pixels * Bytes];
    StoreAll(block, v);
    for (int i = 0; i < Pixels; ++i) std::memcpy(p + i * Bytes, block + i * Bytes, Bytes - Spare);
  }
};

struct Step {
  StoreMode mode;
  const uint8_t* dst;
};

// Walks a row of `width` pixels in `Plan`, copying it, and records each step's store mode and
// destination. Checks that the row is copied and nothing past it written.
template <class Layout, StorePlan Plan>
struct Walk {
  explicit Walk(int width) {
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 7 + 1);
    const auto step = [this]<StoreMode Mode>(SrcRow<Layout> in, DstRow<Layout> out) {
      steps.push_back({Mode, out.planes[0]});
      out.template Store<Mode>(in.Load());
    };
    streamed = ForEachBlock<Layout::Pixels, Plan>({0, width}, step, SrcRow<Layout>{{Src()}},
                                                  DstRow<Layout>{{Dst()}});
    for (int i = 0; i < Bytes(width); ++i) {
      const bool spare = Layout::Planes[0].spareBytes && i % Layout::Planes[0].bytes == 3;
      EXPECT_EQ(Dst()[i], spare ? 0 : Src()[i]) << "byte " << i << " of a row of " << width;
    }
    EXPECT_EQ(Dst()[Bytes(width)], 0) << "past a row of " << width;
  }

  static int Bytes(int width) { return width * Layout::Planes[0].bytes; }
  const uint8_t* Src() const { return src.data(); }
  uint8_t* Dst() { return dst.data(); }
  bool InRow(const uint8_t* p) const { return p >= dst.data() && p < dst.data() + dst.size(); }

  alignas(16) std::array<uint8_t, 256> src{};
  alignas(16) std::array<uint8_t, 256> dst{};
  std::vector<Step> steps;
  bool streamed = false;
};

TEST(RowWalker, StreamsOnlyInTheRowAndSaysSo) {
  // A streamed walk takes the row's end first, on the stack with plain stores, then the whole
  // blocks from the left, past the cache.
  for (int width = 1; width <= 70; ++width) {
    Walk<Cells<1, 32>, StreamedBlocks<StoreMode::Streaming>> walk(width);
    const size_t whole = width / 32, partial = width % 32 != 0;
    ASSERT_EQ(walk.steps.size(), whole + partial) << width;
    if (partial) {
      EXPECT_FALSE(walk.InRow(walk.steps[0].dst)) << width;
      EXPECT_EQ(walk.steps[0].mode, StoreMode::Cached) << width;
    }
    for (size_t i = 0; i < whole; ++i) {
      const Step block = walk.steps[partial + i];
      EXPECT_EQ(block.dst, walk.Dst() + 32 * i) << "block " << i << " of " << width;
      EXPECT_EQ(block.mode, StoreMode::Streaming) << "block " << i << " of " << width;
    }
    EXPECT_EQ(walk.streamed, width >= 32) << width;
  }
}

TEST(RowWalker, MaskedStoresTakeTheLastWholeBlockInTheRow) {
  // The last cell's spare byte may not exist, so a whole last block goes through the stack unless
  // its stores go round that byte. These walks count their blocks, so they go in order.
  for (int width : {4, 8, 9, 11}) {
    Walk<Cells<4, 4, true>, StreamedBlocksInOrder<StoreMode::StreamingMasked>> masked(width);
    Walk<Cells<4, 4, true>, StreamedBlocksInOrder<StoreMode::Streaming>> whole(width);
    for (size_t i = 0; i < masked.steps.size(); ++i) {
      const bool inRow = static_cast<int>(i + 1) * 4 <= width;
      EXPECT_EQ(masked.InRow(masked.steps[i].dst), inRow) << width;
      EXPECT_EQ(masked.steps[i].mode, inRow ? StoreMode::StreamingMasked : StoreMode::Cached);
    }
    const Step last = whole.steps[(width - 1) / 4];
    EXPECT_FALSE(whole.InRow(last.dst)) << width;
    EXPECT_EQ(last.mode, StoreMode::Cached) << width;
    EXPECT_TRUE(masked.streamed);
  }
}

TEST(RowWalker, AnOverlappedEndIsTheWholeBlockThatEndsTheRow) {
  // Rows shorter than a block still go through the stack.
  for (int width : {5, 16, 17, 31, 40}) {
    Walk<Cells<1, 16>, OverlappedEnd> walk(width);
    ASSERT_EQ(walk.steps.size(), static_cast<size_t>((width + 15) / 16)) << width;
    EXPECT_EQ(walk.InRow(walk.steps.back().dst), width >= 16) << width;
    if (width >= 16) {
      EXPECT_EQ(walk.steps.back().dst, walk.Dst() + width - 16) << width;
    }
    EXPECT_FALSE(walk.streamed);
  }
}

TEST(RowWalker, ATailThatTheRulesStreamGoesOutInWholeVectors) {
  struct Case {
    int width;
    bool streamed;
  };
  // Groups of 16 one-byte pixels after the blocks of 32: the first 16 of a last block of 16 to 31.
  for (const Case c : {Case{12, false}, {16, true}, {20, true}, {47, true}, {60, true}}) {
    Walk<Cells<1, 32>, StorePlan{.mode = StoreMode::Streaming, .tailGroup = 16}> walk(c.width);
    EXPECT_EQ(walk.streamed, c.streamed) << c.width;
  }
  // Pixels of 16 bytes in blocks of 4: every one past the cache, or those of whole blocks alone.
  for (int width : {1, 3, 4, 5, 11}) {
    EXPECT_TRUE((Walk<Cells<16, 4>, StreamedThroughout>(width).streamed)) << width;
    EXPECT_EQ((Walk<Cells<16, 4>, StreamedBlocks<StoreMode::Streaming>>(width).streamed),
              width >= 4)
        << width;
  }
}

// A luma plane and a plane of samples that serve two columns each, 32 pixels a block. It stores
// plainly in every mode, so that its rows need no alignment.
struct LumaAndPairs {
  using Sample = uint8_t;
  static constexpr int Pixels = 32;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{.columns = 2}};
  using Vectors = std::array<U8x16, 3>;

  static Vectors Load(const uint8_t* luma, const uint8_t* pairs) {
    return {ovk::Load<U8x16>(luma), ovk::Load<U8x16>(luma + 16), ovk::Load<U8x16>(pairs)};
  }

  template <StoreMode Mode>
  static void Store(const Vectors& p, uint8_t* luma, uint8_t* pairs) {
    ovk::Store(luma, p[0]);
    ovk::Store(luma + 16, p[1]);
    ovk::Store(pairs, p[2]);
  }
};

// Each byte plus a number, so that a column made twice in place, or by the wrong form, shows. Notes
// whether it saw a zero byte, which the rows below do not hold.
struct Add {
  template <size_t N>
  std::array<U8x16, N> operator()(const std::array<U8x16, N>& v) const {
    std::array<U8x16, N> sum;
    for (size_t i = 0; i < N; ++i) {
      *sawZero |= Any(v[i] == U8x16(0));
      sum[i] = v[i] + U8x16(amount);
    }
    return sum;
  }

  uint8_t amount;
  bool* sawZero;
};

constexpr uint8_t Pattern(size_t plane, int byte) {
  return static_cast<uint8_t>(byte * 7 + plane * 3 + 1);
}

// The planes of one image, each in a page of its own between inaccessible ones, either ending at
// the end of its page or starting at its start.
template <class Layout>
struct GuardedRows {
  static constexpr size_t Count = PlaneCount<Layout>;

  GuardedRows(int width, bool atEnd) : pages((2 * Count + 1) * test::PageBytes) {
    for (size_t i = 0; i < Count; ++i) {
      const size_t offset = (2 * i + 1) * test::PageBytes;
      pages.Open(offset, test::PageBytes);
      planes[i] = pages.data() + offset + (atEnd ? test::PageBytes - Bytes(i, width) : 0);
      for (int b = 0; b < Bytes(i, width); ++b) planes[i][b] = Pattern(i, b);
    }
  }

  static int Bytes(size_t plane, int width) {
    const PlaneShape shape = Layout::Planes[plane];
    return (width + shape.columns - 1) / shape.columns * shape.bytes;
  }

  test::Pages pages;
  std::array<uint8_t*, Count> planes{};
};

// Adds two to every byte of the first `split` columns of a row of `width` pixels and one to the
// others, in place or from another image. As in the chroma resampling, the others go first, in a
// walk that may reach back into the first.
template <StorePlan Plan>
void AddToEveryByte(int width, int split, bool atEnd, bool inPlace) {
  using Rows = GuardedRows<LumaAndPairs>;
  Rows src(width, atEnd), other(width, atEnd);
  const Rows& dst = inPlace ? src : other;
  const SrcRow<LumaAndPairs> in{{src.planes[0], src.planes[1]}};
  const DstRow<LumaAndPairs> out{dst.planes};
  bool sawZero = false;
  MapColumns<Plan>(Add{1, &sawZero}, in, out, {split, width, 0});
  MapColumns<Plan>(Add{2, &sawZero}, in, out, {0, split});
  const auto where = [&] {
    return testing::Message() << "a row of " << width << " split at " << split
                              << (atEnd ? ", ending" : ", starting") << " at a page"
                              << (inPlace ? ", in place" : "");
  };
  EXPECT_FALSE(sawZero) << "the step read a byte that is no pixel of " << where();
  for (size_t i = 0; i < Rows::Count; ++i) {
    const PlaneShape shape = LumaAndPairs::Planes[i];
    for (int b = 0; b < Rows::Bytes(i, width); ++b) {
      const int added = b / shape.bytes * shape.columns < split ? 2 : 1;
      ASSERT_EQ(dst.planes[i][b], static_cast<uint8_t>(Pattern(i, b) + added))
          << "plane " << i << ", byte " << b << " of " << where();
    }
  }
}

TEST(RowWalker, EndsARowOfEveryCountInsideIt) {
  // Up to a block, the end goes through the stack; past it, the block that ends the row takes it,
  // in the row or, where the walk streams, on the stack, unless the walk is in place. Reading or
  // writing past either end of a row ends the process, and the pixels that the stack adds are
  // pixels of the row. Split at half the row, the tails of 17 to 33 pixels reach back into the
  // first half; split before the last pixel or two, every row of a block or more does.
  // OverlappedEnd takes rows to lie apart, so it is not run in place.
  constexpr StorePlan Streamed = ColumnWise(StreamedBlocks<StoreMode::Streaming>);
  for (int width = 1; width <= 2 * 32 + 1; ++width) {
    for (const int split : {0, width / 4 * 2, (width - 1) / 2 * 2}) {
      for (const bool atEnd : {false, true}) {
        for (const bool inPlace : {false, true}) {
          AddToEveryByte<CachedStores>(width, split, atEnd, inPlace);
          AddToEveryByte<ColumnWise(CachedStores)>(width, split, atEnd, inPlace);
          AddToEveryByte<Streamed>(width, split, atEnd, inPlace);
        }
        AddToEveryByte<OverlappedEnd>(width, split, atEnd, false);
      }
    }
  }
}

// A layout that holds a value, as one that fills in alpha does, and stores it over every byte. It
// stores plainly in every mode.
struct Filled {
  using Sample = uint8_t;
  static constexpr int Pixels = 16;
  static constexpr std::array Planes{PlaneShape{1}};

  static U8x16 Load(const uint8_t* p) { return ovk::Load<U8x16>(p); }

  template <StoreMode Mode>
  void Store(U8x16, uint8_t* p) const {
    ovk::Store(p, U8x16(value));
  }

  uint8_t value = 0;
};

TEST(RowWalker, TakesALayoutsValuesToEveryBlock) {
  // The walker hands rows on plane by plane; a layout's values go with them, to the whole blocks
  // and to the row's end: on the stack, as the block that ends the row, or that block on the stack.
  const auto step = []<StoreMode Mode>(SrcRow<Filled> in, DstRow<Filled> out) {
    out.template Store<Mode>(in.Load());
  };
  const auto walk = [&]<StorePlan Plan>(int width) {
    const std::vector<uint8_t> src(width, 1);
    std::vector<uint8_t> dst(width);
    ForEachBlock<Filled::Pixels, Plan>({0, width}, step, SrcRow<Filled>{{src.data()}},
                                       DstRow<Filled>{{dst.data()}, {9}});
    return dst;
  };
  for (int width = 1; width <= 2 * Filled::Pixels + 1; ++width) {
    const std::vector<uint8_t> filled(width, 9);
    EXPECT_EQ(walk.template operator()<CachedStores>(width), filled) << "a row of " << width;
    EXPECT_EQ(walk.template operator()<ColumnWise(CachedStores)>(width), filled)
        << "a row of " << width << ", overlapped";
    EXPECT_EQ(walk.template operator()<ColumnWise(StreamedBlocks<StoreMode::Streaming>)>(width),
              filled)
        << "a row of " << width << ", streamed";
  }
}

// Copies rows whose pixels of `Size` bytes count up from their first byte, 48 bytes a block, and
// notes a pixel in a block that does not: one made of parts of two, which a row's end on the stack
// must never hold.
template <int Size>
void CopyRowsOfWholePixels() {
  using Layout = Cells<Size, 48 / Size>;
  for (int width = 1; width <= 2 * Layout::Pixels + 1; ++width) {
    std::vector<uint8_t> src(width * Size), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i / Size * 7 + i % Size);
    bool broken = false;
    const auto step = [&](SrcRow<Layout> in, DstRow<Layout> out) {
      const auto v = in.Load();
      std::array<uint8_t, 48> bytes;
      StoreAll(bytes.data(), v);
      for (size_t i = 0; i < bytes.size(); ++i) {
        broken |= bytes[i] != static_cast<uint8_t>(bytes[i - i % Size] + i % Size);
      }
      out.template Store<StoreMode::Cached>(v);
    };
    ForEachBlock<Layout::Pixels>({0, width}, step, SrcRow<Layout>{{src.data()}},
                                 DstRow<Layout>{{dst.data()}});
    EXPECT_FALSE(broken) << "a row of " << width << " pixels of " << Size << " bytes";
    EXPECT_EQ(dst, src) << "a row of " << width << " pixels of " << Size << " bytes";
  }
}

TEST(RowWalker, FillsTheEndOfARowWithWholePixelsOfIt) {
  CopyRowsOfWholePixels<3>();
  CopyRowsOfWholePixels<6>();
  CopyRowsOfWholePixels<12>();
}

// A luma plane and a plane whose samples serve 2 x 2 pixels.
struct LumaAndQuarters {
  using Sample = uint8_t;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{.columns = 2, .rows = 2}};
};

TEST(ImagesApart, LooksAtEveryByteOfEveryRowOfEveryPlane) {
  // 8 x 5 pixels: luma rows of 8 bytes, 16 apart, and three chroma rows of 4 bytes, 8 apart. The
  // source's chroma takes bytes 1000 to 1019; its luma 0 to 71, or with a step of -16 from byte
  // 264, 200 to 271. The destination's luma steps down by 16.
  struct Case {
    const char* what;
    int srcLuma, srcStep, dstLuma, dstChroma;
    bool apart;
  };
  const Case cases[] = {
      {"apart", 0, 16, 500, 1500, true},
      {"in place", 0, 16, 0, 1000, false},
      {"luma right after the source's last luma row", 0, 16, 72, 1500, true},
      {"luma on the last byte of the source's last luma row", 0, 16, 71, 1500, false},
      {"chroma right after the source's last chroma row", 0, 16, 500, 1020, true},
      {"chroma on the last byte of the source's last chroma row", 0, 16, 500, 1019, false},
      {"luma over the source's chroma", 0, 16, 1010, 1500, false},
      {"luma right before a bottom-up source's last row", 264, -16, 128, 1500, true},
      {"luma on a bottom-up source's last row", 264, -16, 129, 1500, false},
      {"luma right after a bottom-up source's first row", 264, -16, 272, 1500, true},
      {"luma on a bottom-up source's first row", 264, -16, 271, 1500, false},
  };
  std::vector<uint8_t> memory(2048);
  uint8_t* const at = memory.data();
  for (const Case& c : cases) {
    const SrcImage<LumaAndQuarters> src(at + c.srcLuma, c.srcStep, at + 1000, 8);
    const DstImage<LumaAndQuarters> dst(at + c.dstLuma, 16, at + c.dstChroma, 8);
    EXPECT_EQ(ImagesApart({8, 5}, src, dst), c.apart) << c.what;
  }
}

}  // namespace
}  // namespace ovk
