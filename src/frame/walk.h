// The row walker: the one loop that takes vector code along rows, and so the one place that decides
// what is read and written at their ends.
#pragma once

#include <cstring>

#include "frame/image.h"

namespace ovk {

// The columns begin, ..., end - 1. `begin` is the first column of a cell in every plane.
struct Columns {
  int begin;
  int end;
};

namespace detail {

// Stands in, on the stack, for a block of which the caller's row holds only the first `count`
// pixels. A source is copied in at once; a destination is copied out by Flush.
template <int BlockSize, class Layout, class Byte>
class PartialBlock {
  static constexpr size_t Count = PlaneCount<Layout>;
  static constexpr bool IsSource = std::is_const_v<Byte>;

 public:
  PartialBlock(Row<Layout, Byte> row, int count) : row_(row), count_(count) {
    Unroll<Count>([&](auto i) { Fill<Layout::Planes[i]>(planes_[i], row.planes[i]); });
  }

  Row<Layout, Byte> AsRow() {
    return {Generate<Count>([&](auto i) -> Byte* { return planes_[i]; }), row_.layout};
  }

  void Flush() const {
    if constexpr (!IsSource) {
      Unroll<Count>([&](auto i) { CopyCells<Layout::Planes[i]>(row_.planes[i], planes_[i]); });
    }
  }

 private:
  // The missing pixels of a source repeat its first, so that they raise no floating-point flag that
  // the row itself would not.
  template <PlaneShape Shape>
  void Fill(uint8_t* block, const uint8_t* row) const {
    std::memset(block, 0, BlockSize / Shape.columns * Shape.bytes);
    if constexpr (IsSource) {
      for (int cell = 0; cell < BlockSize / Shape.columns; ++cell) {
        std::memcpy(block + cell * Shape.bytes, row, Shape.bytes - Shape.spareBytes);
      }
      CopyCells<Shape>(block, row);
    }
  }

  template <PlaneShape Shape>
  void CopyCells(uint8_t* to, const uint8_t* from) const {
    const int bytes = (count_ + Shape.columns - 1) / Shape.columns * Shape.bytes;
    if constexpr (IsSource || Shape.spareBytes == 0) {
      std::memcpy(to, from, bytes - Shape.spareBytes);
    } else {
      for (int i = 0; i < bytes; i += Shape.bytes) {
        std::memcpy(to + i, from + i, Shape.bytes - Shape.spareBytes);
      }
    }
  }

  static constexpr int WidestCell = std::ranges::max(Layout::Planes, {}, &PlaneShape::bytes).bytes;

  alignas(16) uint8_t planes_[Count][(BlockSize * WidestCell + 15) / 16 * 16];
  Row<Layout, Byte> row_;
  int count_;
};

// Out of line so that whole and partial blocks share one copy of the step's code, and with its
// arguments by value so that the compiler knows that no store can change them.
// The rows are advanced plane by plane: rebuilding a whole row each time leaves the compiler a
// copy of it in memory, which the next step then reads back.
template <int BlockSize, class Step, class... Rows>
[[gnu::noinline, gnu::flatten]] void RunBlocks(int blocks, Step step, Rows... rows) {
  for (; blocks > 0; --blocks) {
    step(rows...);
    (rows.Advance(BlockSize), ...);
  }
}

template <int BlockSize, class Step, class... Layouts, class... Bytes>
[[gnu::noinline]] void RunPartialBlock(int count, const Step& step, Row<Layouts, Bytes>... rows) {
  const auto run = [&](auto&&... blocks) {
    RunBlocks<BlockSize>(1, step, blocks.AsRow()...);
    (blocks.Flush(), ...);
  };
  run(PartialBlock<BlockSize, Layouts, Bytes>(rows, count)...);
}

template <class Layout>
constexpr bool OwnsLastCell = std::ranges::all_of(Layout::Planes, &PlaneShape::spareIsOurs);

}  // namespace detail

// Calls step(rows...) for each block of `BlockSize` pixels in `columns`, with every row moved to
// the start of the block. The step reads the whole block of each source row and writes the whole
// block of each destination row. What is left at the end takes the same step through a block on the
// stack, so no byte beyond `columns` is touched.
template <int BlockSize, class Step, class... Rows>
void ForEachBlock(Columns columns, const Step& step, const Rows&... rows) {
  const int count = columns.end - columns.begin;
  if (count <= 0) return;

  constexpr int HeldBack = (detail::OwnsLastCell<typename Rows::Layout> && ...) ? 0 : 1;
  const int blocks = (count - HeldBack) / BlockSize;
  if (blocks > 0) detail::RunBlocks<BlockSize>(blocks, step, rows.From(columns.begin)...);

  const int rest = count - blocks * BlockSize;
  if (rest > 0) detail::RunPartialBlock<BlockSize>(rest, step, rows.From(columns.end - rest)...);
}

// Splits. A row's leading columns get a kernel's body form and the others its tail form; a split
// says how many the leading ones are.
using Split = int (*)(int width);

constexpr int WholeRow(int width) { return width; }

template <int Size>
constexpr int GroupsOf(int width) {
  return width - width % Size;
}

// How many pixels a layout loads at once: one vector's worth, unless it says otherwise.
template <class Layout>
constexpr int PixelsPerLoad = [] {
  if constexpr (requires { Layout::Pixels; }) {
    return Layout::Pixels;
  } else {
    return Vec<typename Layout::Sample>::Lanes;
  }
}();

// Groups of Size, then one group of Extra more if the width has that bit: GroupsOfThen<16, 4> ends
// groups of 16 with one of 4 where the width leaves 4..7 or 12..15.
template <int Size, int Extra>
constexpr int GroupsOfThen(int width) {
  return width - width % Size + (width & Extra);
}

// Converts `columns` pixel by pixel. The form is a function from what the source layout loads to
// what the destination layout stores. The two rows may be the same memory. Streaming stores need
// rows aligned as their StoreMode says, and the caller's StoreFence().
template <StoreMode Mode = StoreMode::Cached, class Form, class From, class To>
void MapColumns(const Form& form, SrcRow<From> src, DstRow<To> dst, Columns columns) {
  const auto step = [form](SrcRow<From> in, DstRow<To> out) {
    out.template Store<Mode>(form(in.Load()));
  };
  ForEachBlock<PixelsPerLoad<From>>(columns, step, src, dst);
}

// The row kernel of a conversion with one form for the whole row, made by the caller.
template <class From, class To, class Form>
void MapRowWith(SrcRow<From> src, DstRow<To> dst, int width, const Form& form) {
  MapColumns(form, src, dst, {0, width});
}

// The row kernel of a conversion whose forms have no parameters.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
void MapRow(SrcRow<From> src, DstRow<To> dst, int width) {
  MapColumns(Body{}, src, dst, {0, BodyWidth(width)});
  MapColumns(Tail{}, src, dst, {BodyWidth(width), width});
}

}  // namespace ovk
