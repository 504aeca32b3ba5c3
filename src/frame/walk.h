// The row walker: the one loop that takes vector code along rows, and so the one place that decides
// what is read and written at their ends.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "frame/image.h"

namespace ovk {

// The columns begin, ..., end - 1. `begin` is the first column of a cell in every plane. Where
// `reach` lies before `begin`, the rows hold the columns from `reach` on too, and the caller makes
// them again after this walk: a column-wise walk may end its row with a whole block that reaches
// back into them (see ColumnWise). Where `apart` is set, the caller has found that no row that the
// walk writes shares a byte with one that it reads (see ImagesApart), so the walk need not look.
struct Columns {
  int begin;
  int end;
  int reach = begin;
  bool apart = false;
};

// Splits. A row's leading columns get a kernel's body form and the others its tail form; a split
// says how many the leading ones are.
using Split = int (*)(int width);

constexpr int WholeRow(int width) { return width; }

template <int Size>
constexpr int GroupsOf(int width) {
  return width - width % Size;
}

// Groups of Size, then one group of Extra more if the width has that bit: GroupsOfThen<16, 4> ends
// groups of 16 with one of 4 where the width leaves 4..7 or 12..15.
template <int Size, int Extra>
constexpr int GroupsOfThen(int width) {
  return width - width % Size + (width & Extra);
}

// How a walk writes its destinations. The blocks that lie in the row are stored in `mode`. A row's
// last, partial block is stored plainly on the stack and then copied to the row: where `tailGroup`
// is not 0, the pixels of its whole groups of that many past the cache, in the aligned 16-byte
// vectors that their bytes fill, and the others with plain stores. So no streaming store ever goes
// into the stack. A walk that streams takes the row's end first (see ForEachBlock), unless
// `inOrder` says that the step counts its blocks from the row's first pixel.
struct StorePlan {
  StoreMode mode = StoreMode::Cached;
  int tailGroup = 0;
  bool inOrder = false;
  bool columnWise = false;  // see ColumnWise
  bool apart = false;       // see OverlappedEnd

  constexpr int StreamedTail(int count) const {
    return tailGroup == 0 ? 0 : count - count % tailGroup;
  }
};

constexpr StorePlan CachedStores{};

// The whole blocks past the cache, and the rest of the row plainly.
template <StoreMode Mode>
constexpr StorePlan StreamedBlocks{.mode = Mode};

// The same for a step that counts its blocks from the row's first pixel.
template <StoreMode Mode>
constexpr StorePlan StreamedBlocksInOrder{.mode = Mode, .inOrder = true};

// A plan for a step that makes each column from the same columns of its rows alone. A row's
// partial end is then the whole block that ends the row, which makes some columns of the block
// before it again: stored where it lies, in a walk that stores plainly, and otherwise made on the
// stack, of which only the row's last pixels are copied out as the plan says. The walker takes that
// end where the row holds a whole block of whole cells (counted from the columns' `reach`), every
// layout owns the bytes of its last cell, and no row that the walk writes overlaps one that it
// reads, as in a conversion in place (checked, unless the plan says that its rows lie apart);
// every other end goes through the stack, as in any walk.
constexpr StorePlan ColumnWise(StorePlan plan) {
  plan.columnWise = true;
  return plan;
}

// Plain stores, for such a step that reads rows of one image to write rows of another, which no
// conversion does in place: its rows are taken to lie apart, unchecked.
constexpr StorePlan OverlappedEnd{.columnWise = true, .apart = true};

// Every vector of the row past the cache, those of its last, partial block too.
constexpr StorePlan StreamedThroughout{.mode = StoreMode::Streaming, .tailGroup = 1};

namespace detail {

// A step that stores takes the mode of its stores as its template argument; other steps store
// plainly and take none.
template <StoreMode Mode, class Step, class... Rows>
void RunStep(const Step& step, const Rows&... rows) {
  if constexpr (requires { step.template operator()<Mode>(rows...); }) {
    step.template operator()<Mode>(rows...);
  } else {
    static_assert(Mode == StoreMode::Cached, "a step that streams takes its store mode");
    step(rows...);
  }
}

template <class Byte>
constexpr bool IsSource = std::is_const_v<Byte>;

// A whole block's bytes in a plane of the shape, and the same in whole vectors.
template <int BlockSize>
constexpr int BlockBytes(PlaneShape shape) {
  return BlockSize / shape.columns * shape.bytes;
}
template <int BlockSize>
constexpr int StagedBytes(PlaneShape shape) {
  return (BlockBytes<BlockSize>(shape) + 15) / 16 * 16;
}

// Whether every cell of a layout takes part whole, with no spare bytes.
template <class Layout>
constexpr bool WholeCells = std::ranges::all_of(Layout::Planes, [](PlaneShape shape) {
  return shape.spareBytes == 0;
});

// Stands in, on the stack, for a block of which the caller's row holds only the first `count`
// pixels, after `before` pixels of the same walk. A source is copied in at once; a destination is
// copied out by Flush.
template <int BlockSize, class Layout, class Byte>
class PartialBlock {
  static constexpr size_t Count = PlaneCount<Layout>;

 public:
  PartialBlock(Row<Layout, Byte> row, int count, int before) : row_(row), count_(count) {
    Unroll<Count>([&](auto i) { Fill<Layout::Planes[i]>(planes_[i], row.planes[i], before); });
  }

  Row<Layout, Byte> AsRow() {
    return {Generate<Count>([&](auto i) -> Byte* { return planes_[i]; }), row_.layout};
  }

  // Copies the pixels that exist to the row, the first `streamed` of them past the cache where
  // their bytes fill aligned vectors. Returns whether any vector went that way.
  bool Flush(int streamed) const {
    bool any = false;
    if constexpr (!IsSource<Byte>) {
      Unroll<Count>(
          [&](auto i) { any |= CopyOut<Layout::Planes[i]>(row_.planes[i], planes_[i], streamed); });
    }
    return any;
  }

 private:
  template <PlaneShape Shape>
  int Bytes() const {
    return (count_ + Shape.columns - 1) / Shape.columns * Shape.bytes;
  }

  // The missing pixels of a source are copies of pixels of the row, so that they raise no
  // floating-point flag that the row itself would not: where a cell fits in a vector and the walk
  // holds a vector's bytes up to the row's end, copies of its last cell, made in whole vectors, and
  // otherwise the row's first pixel.
  template <PlaneShape Shape>
  void Fill(uint8_t* block, const uint8_t* row, int before) const {
    if constexpr (IsSource<Byte> && Shape.bytes <= 16 && Shape.spareIsOurs) {
      if (before / Shape.columns * Shape.bytes + Bytes<Shape>() >= 16) {
        return StageFew<StagedBytes<BlockSize>(Shape), Shape.bytes>(block, row, Bytes<Shape>());
      }
    }
    constexpr int Cells = BlockSize / Shape.columns;
    if constexpr (IsSource<Byte> && Shape.bytes == 1) {
      std::memset(block, row[0], Cells);
    } else {
      std::memset(block, 0, Cells * Shape.bytes);
      if constexpr (IsSource<Byte>) {
        for (int cell = 0; cell < Cells; ++cell) {
          std::memcpy(block + cell * Shape.bytes, row, Shape.bytes - Shape.spareBytes);
        }
      }
    }
    if constexpr (IsSource<Byte>) {
      CopyFew<BlockBytes<BlockSize>(Shape)>(block, row, Bytes<Shape>() - Shape.spareBytes);
    }
  }

  template <PlaneShape Shape>
  bool CopyOut(uint8_t* to, const uint8_t* from, int streamed) const {
    const int bytes = Bytes<Shape>();
    if constexpr (Shape.spareBytes == 0) {
      const int fast = streamed / Shape.columns * Shape.bytes;
      if (fast % 16 == 0) {
        UnstageFew(to + fast, from + fast, bytes - fast);
      } else {
        CopyFew<BlockBytes<BlockSize>(Shape)>(to + fast, from + fast, bytes - fast);
      }
      return fast != 0 && CopyPastCache(to, from, fast);
    } else {
      for (int i = 0; i < bytes; i += Shape.bytes) {
        std::memcpy(to + i, from + i, Shape.bytes - Shape.spareBytes);
      }
      return false;
    }
  }

  static constexpr int WidestCell = std::ranges::max(Layout::Planes, {}, &PlaneShape::bytes).bytes;

  alignas(16) uint8_t planes_[Count][(BlockSize * WidestCell + 15) / 16 * 16];
  Row<Layout, Byte> row_;
  int count_;
};

// Stands in, on the stack, for a destination's block that ends the row, of which only the last
// `count` pixels are copied to the row: the step makes the others again, and the walk stores them
// where they lie. Each plane's block ends at a multiple of 16, so that it is copied out in the
// vectors that the step stored. The step runs in line (RunBlockEnd), so where the copy streams
// nothing, every access to the block lies at a fixed place in it, and the compiler keeps it in
// registers.
template <int BlockSize, class Layout>
class BlockEnd {
  static constexpr size_t Count = PlaneCount<Layout>;

 public:
  static_assert(WholeCells<Layout>);

  BlockEnd(DstRow<Layout> row, int count) : row_(row), count_(count) {}

  DstRow<Layout> AsRow() {
    return {Generate<Count>([&](auto i) {
              return planes_[i] + StagedBytes<BlockSize>(Layout::Planes[i]) -
                     BlockBytes<BlockSize>(Layout::Planes[i]);
            }),
            row_.layout};
  }

  // Copies the row's last pixels, the first `streamed` of them past the cache where their bytes
  // fill aligned vectors. Returns whether any vector went that way.
  bool Flush(int streamed) const {
    bool any = false;
    Unroll<Count>([&](auto i) {
      constexpr PlaneShape Shape = Layout::Planes[i];
      const int bytes = count_ / Shape.columns * Shape.bytes;
      const int fast = streamed / Shape.columns * Shape.bytes;
      uint8_t* end = row_.planes[i] + BlockBytes<BlockSize>(Shape);
      const uint8_t* blockEnd = planes_[i] + StagedBytes<BlockSize>(Shape);
      UnstageLast<BlockBytes<BlockSize>(Shape)>(end, blockEnd, bytes - fast);
      if (fast != 0) any |= CopyPastCache(end - bytes, blockEnd - bytes, fast);
    });
    return any;
  }

 private:
  static constexpr int Largest = [] {
    int most = 0;
    for (const PlaneShape shape : Layout::Planes)
      most = std::max(most, StagedBytes<BlockSize>(shape));
    return most;
  }();

  alignas(16) uint8_t planes_[Count][Largest];
  DstRow<Layout> row_;
  int count_;
};

// A whole block that the step reads and writes where it lies.
template <int BlockSize, class Layout, class Byte>
struct BlockInRow {
  BlockInRow(Row<Layout, Byte> in, int, int = 0) : row(in) {}
  Row<Layout, Byte> AsRow() const { return row; }
  bool Flush(int) const { return false; }

  Row<Layout, Byte> row;
};

// The bytes that the columns of a row take in each of its planes, as addresses. The columns begin
// and end on cells, at or after the row's first.
struct Extent {
  uintptr_t first, end;
};

template <class Layout, class Byte>
auto Extents(const Row<Layout, Byte>& row, Columns columns) {
  return Generate<PlaneCount<Layout>>([&](auto i) {
    constexpr PlaneShape Shape = Layout::Planes[i];
    const auto at = [&](int column) {
      return reinterpret_cast<uintptr_t>(row.planes[i]) +
             static_cast<uintptr_t>(column) / Shape.columns * Shape.bytes;
    };
    return Extent{at(columns.begin), at(columns.end)};
  });
}

template <class Row>
inline constexpr bool IsSourceRow = false;
template <class Layout, class Byte>
inline constexpr bool IsSourceRow<Row<Layout, Byte>> = IsSource<Byte>;

// Whether no plane of a row that a walk writes shares a byte with a plane of one that it reads,
// given the bytes that each plane of the rows takes, in their order.
template <class... Rows, class... Planes>
[[gnu::always_inline]] inline bool ExtentsApart(const std::tuple<Planes...>& extents) {
  using All = std::tuple<Rows...>;
  bool apart = true;
  Unroll<sizeof...(Rows)>([&](auto w) {
    Unroll<sizeof...(Rows)>([&](auto r) {
      if constexpr (!IsSourceRow<std::tuple_element_t<w, All>> &&
                    IsSourceRow<std::tuple_element_t<r, All>>) {
        for (const Extent a : std::get<w>(extents)) {
          for (const Extent b : std::get<r>(extents)) apart &= a.end <= b.first || b.end <= a.first;
        }
      }
    });
  });
  return apart;
}

// Whether no plane that the walk writes shares a byte of `columns` with one that it reads, so that
// a column made again reads what it read the first time.
template <class... Rows>
[[gnu::always_inline]] inline bool WritesApartFromReads(Columns columns, const Rows&... rows) {
  return ExtentsApart<Rows...>(std::tuple{Extents(rows, columns)...});
}

// The bytes that the rows of `size` take in each plane of an image, from its first row's first
// byte to its last row's last, whichever way the step goes.
template <class Layout, class Byte>
auto Spans(const Image<Layout, Byte>& image, ImageSize size) {
  const Row<Layout, Byte> top = image[0], bottom = image[size.height - 1];
  return Generate<PlaneCount<Layout>>([&](auto i) {
    constexpr PlaneShape Shape = Layout::Planes[i];
    const auto first = reinterpret_cast<uintptr_t>(top.planes[i]);
    const auto last = reinterpret_cast<uintptr_t>(bottom.planes[i]);
    const int64_t cells = (int64_t{size.width} + Shape.columns - 1) / Shape.columns;
    return Extent{std::min(first, last),
                  std::max(first, last) + static_cast<uintptr_t>(cells * Shape.bytes)};
  });
}

}  // namespace detail

// Whether no plane of a destination shares a byte with a plane of a source anywhere in the rows of
// `size`, which is not empty: then no row of one meets a row of the other, and a walk over them may
// say so (Columns::apart) rather than look at every row's end.
template <class... Layouts, class... Bytes>
bool ImagesApart(ImageSize size, const Image<Layouts, Bytes>&... images) {
  return detail::ExtentsApart<Row<Layouts, Bytes>...>(std::tuple{detail::Spans(images, size)...});
}

namespace detail {

// Asks for the cache line that holds the last byte of each destination, which a streamed walk
// writes with plain stores: the line may then be on its way while the row's other stores wait.
template <class Layout, class Byte>
void PrefetchLastLine(const Row<Layout, Byte>& row, Columns columns) {
  if constexpr (!IsSource<Byte>) {
    const Row<Layout, Byte> end = row.From(columns.end);
    Unroll<PlaneCount<Layout>>([&](auto i) { PrefetchAhead<-1>(end.planes[i]); });
  }
}

// The widest cell of a layout, in columns.
template <class Layout>
constexpr int CellColumns = std::ranges::max(Layout::Planes, {}, &PlaneShape::columns).columns;

template <class Layout>
constexpr bool OwnsLastCell = std::ranges::all_of(Layout::Planes, &PlaneShape::spareIsOurs);

// Whether a row's last block goes through the stack. Where the row lacks some of its pixels (Whole
// false), every row does. Where it has them all but perhaps not the bytes past its last cell, a
// source does, as its loads take whole cells, and so does a destination, unless its stores are
// masked and never touch those bytes.
template <bool Whole, StoreMode Mode, class Layout, class Byte>
constexpr bool Staged =
    !Whole || (!OwnsLastCell<Layout> && (IsSource<Byte> || Mode != StoreMode::StreamingMasked));

// A row travels into a function of its own as its planes' addresses, and its layout where that
// holds values (an alpha to fill in), each in a register or a stack slot of its own. A row passed
// whole is built in memory, where the caller may have written it in other pieces than the callee
// reads it in, and a load that does not find its bytes in one earlier store waits until they reach
// the cache.
template <class Layout, class Byte>
auto Unpacked(const Row<Layout, Byte>& row) {
  const auto planes = std::apply([](auto... plane) { return std::tuple{plane...}; }, row.planes);
  if constexpr (std::is_empty_v<Layout>) {
    return planes;
  } else {
    return std::tuple_cat(planes, std::tuple{row.layout});
  }
}

// The row of type Row made again from its unpacked arguments, which begin at `First` in `passed`.
template <class Row, size_t First, class Passed>
Row Repacked(const Passed& passed) {
  using Layout = typename Row::Layout;
  const auto planes =
      Generate<PlaneCount<Layout>>([&](auto i) { return std::get<First + i>(passed); });
  if constexpr (std::is_empty_v<Layout>) {
    return {planes};
  } else {
    return {planes, std::get<First + PlaneCount<Layout>>(passed)};
  }
}

// Calls part(values..., rows...) in a function of its own, to which the values and the rows travel
// unpacked, one by one, and in which all that it calls is in line. The part goes by value, so that
// the compiler knows that no store of the rows can change what it holds.
template <size_t Values, class... Rows>
struct Apart {
  // Where each row's arguments begin.
  static constexpr std::array<size_t, sizeof...(Rows)> First = [] {
    const std::array<size_t, sizeof...(Rows)> sizes{
        std::tuple_size_v<decltype(Unpacked(std::declval<const Rows&>()))>...};
    std::array<size_t, sizeof...(Rows)> first{Values};
    for (size_t r = 1; r < first.size(); ++r) first[r] = first[r - 1] + sizes[r - 1];
    return first;
  }();

  template <class Part, class... Passed>
  [[gnu::noinline, gnu::flatten]] static auto Call(Part part, Passed... passed) {
    const std::tuple all{passed...};
    return [&]<size_t... V, size_t... R>(std::index_sequence<V...>, std::index_sequence<R...>) {
      return part(std::get<V>(all)..., Repacked<Rows, First[R]>(all)...);
    }
    (std::make_index_sequence<Values>{}, std::index_sequence_for<Rows...>{});
  }
};

template <class Part, class... Values, class... Rows>
auto CallApart(const Part& part, std::tuple<Values...> values, const Rows&... rows) {
  return std::apply(
      [&](auto... passed) { return Apart<sizeof...(Values), Rows...>::Call(part, passed...); },
      std::tuple_cat(values, Unpacked(rows)...));
}

// `blocks` blocks, out of line so that whole and partial blocks share one copy of the step's code.
// Where `overlapped` is not 0, one more block follows that ends that many columns past the last
// whole one, so that it makes some of their columns again.
// The rows are advanced plane by plane: rebuilding a whole row each time leaves the compiler a
// copy of it in memory, which the next step then reads back.
template <int BlockSize, StoreMode Mode, class Step, class... Rows>
void RunBlocks(int blocks, int overlapped, const Step& step, const Rows&... rows) {
  CallApart(
      [step](int left, int extra, Rows... row) {
        for (; left > 0; --left) {
          RunStep<Mode>(step, row...);
          (row.Advance(BlockSize), ...);
        }
        if (extra != 0) {
          (row.Advance(extra - BlockSize), ...);
          RunStep<Mode>(step, row...);
        }
      },
      std::tuple{blocks, overlapped}, rows...);
}

// The last block of a row, of `count` pixels after `before` others of the walk. The step stores in
// the plan's mode only where every destination is in the row. Returns whether a store went past the
// cache.
template <int BlockSize, StorePlan Plan, bool Whole, class Step, class... Layouts, class... Bytes>
bool RunLastBlock(int count, int before, const Step& step, Row<Layouts, Bytes>... rows) {
  constexpr bool StoresInRow =
      ((IsSource<Bytes> || !Staged<Whole, Plan.mode, Layouts, Bytes>)&&...);
  constexpr StoreMode Mode = StoresInRow ? Plan.mode : StoreMode::Cached;
  const int streamed = Plan.StreamedTail(count);
  const auto run = [&](auto&&... blocks) {
    RunBlocks<BlockSize, Mode>(1, 0, step, blocks.AsRow()...);
    bool streamedAny = Mode != StoreMode::Cached;
    ((streamedAny = blocks.Flush(streamed) || streamedAny), ...);  // every block is flushed
    return streamedAny;
  };
  return run(std::conditional_t<Staged<Whole, Plan.mode, Layouts, Bytes>,
                                PartialBlock<BlockSize, Layouts, Bytes>,
                                BlockInRow<BlockSize, Layouts, Bytes>>(rows, count, before)...);
}

// Whether the destinations of a row's end can take it as the whole block that ends the row, made on
// the stack: each writes whole cells.
template <class... Rows>
constexpr bool EndsOnTheStack = (... && (IsSourceRow<Rows> || WholeCells<typename Rows::Layout>));

// The last `count` pixels of a row, made as the whole block that ends it, with the sources where
// they lie and the destinations on the stack. The step stores plainly; returns whether the copy to
// the row streamed some of them, as the plan says.
template <int BlockSize, StorePlan Plan, class Step, class... Layouts, class... Bytes>
bool RunBlockEnd(int count, const Step& step, Row<Layouts, Bytes>... rows) {
  const auto run = [&](auto&&... blocks) {
    RunStep<StoreMode::Cached>(step, blocks.AsRow()...);  // in line: see BlockEnd
    bool streamedAny = false;
    ((streamedAny = blocks.Flush(Plan.StreamedTail(count)) || streamedAny), ...);
    return streamedAny;
  };
  return run(std::conditional_t<IsSource<Bytes>, BlockInRow<BlockSize, Layouts, Bytes>,
                                BlockEnd<BlockSize, Layouts>>(rows, count)...);
}

// Whether a walk's end may be the whole block that ends the row (see ColumnWise).
template <StorePlan Plan, class... Rows>
constexpr bool MayOverlap = Plan.columnWise && (OwnsLastCell<typename Rows::Layout> && ...) &&
                            (Plan.mode == StoreMode::Cached || EndsOnTheStack<Rows...>);

// Whether this walk's end is: the row holds a whole block of whole cells before its end, and no
// row that the walk writes shares a byte of that block with one that it reads.
template <int BlockSize, StorePlan Plan, class... Rows>
bool EndsOverlapped(const Columns& columns, const Rows&... rows) {
  constexpr int Cell = std::max({CellColumns<typename Rows::Layout>...});
  static_assert(BlockSize % Cell == 0);
  const Columns taken{std::min(columns.begin, columns.end - BlockSize), columns.end};
  return taken.begin >= columns.reach && (columns.end - columns.begin) % Cell == 0 &&
         (Plan.apart || columns.apart || WritesApartFromReads(taken, rows...));
}

// The `rest` pixels that end a walk of `columns`, after its whole blocks, where they cannot go with
// them in one loop.
template <int BlockSize, StorePlan Plan, class Step, class... Rows>
bool EndOfRow(Columns columns, int rest, const Step& step, const Rows&... rows) {
  if constexpr (MayOverlap<Plan, Rows...> && Plan.mode != StoreMode::Cached) {
    if (EndsOverlapped<BlockSize, Plan>(columns, rows...)) {
      return RunBlockEnd<BlockSize, Plan>(rest, step, rows.From(columns.end - BlockSize)...);
    }
  }
  const auto run = [&]<bool Whole>() {
    return RunLastBlock<BlockSize, Plan, Whole>(rest, columns.end - columns.begin - rest, step,
                                                rows.From(columns.end - rest)...);
  };
  if constexpr (!(OwnsLastCell<typename Rows::Layout> && ...)) {
    if (rest == BlockSize) return run.template operator()<true>();
  }
  return run.template operator()<false>();
}

// The same out of line, as every row ends so, with the rows and the counts unpacked.
template <int BlockSize, StorePlan Plan, class Step, class... Rows>
bool RunEnd(const Columns& columns, int rest, const Step& step, const Rows&... rows) {
  return CallApart(
      [&step](int begin, int end, int reach, bool apart, int left, const Rows&... row) {
        return EndOfRow<BlockSize, Plan>({begin, end, reach, apart}, left, step, row...);
      },
      std::tuple{columns.begin, columns.end, columns.reach, columns.apart, rest}, rows...);
}

}  // namespace detail

// Calls step(rows...) for each block of `BlockSize` pixels in `columns`, with every row moved to
// the start of the block. The step reads the whole block of each source row and writes the whole
// block of each destination row. What is left at the end takes the same step as the whole block
// that ends the row, where the plan allows it (ColumnWise), or else through a block on the
// stack, so no byte beyond `columns` is touched. The blocks go left to right, but a walk that
// streams takes the row's end first. A step that streams is a template over its StoreMode and
// stores as the plan says. Returns whether any store went past the cache, so that the caller knows
// whether it owes a StoreFence().
template <int BlockSize, StorePlan Plan = CachedStores, class Step, class... Rows>
bool ForEachBlock(const Columns& columns, const Step& step, const Rows&... rows) {
  static_assert(Plan.tailGroup == 0 || Plan.mode == StoreMode::Streaming);
  const int count = columns.end - columns.begin;
  if (count <= 0) return false;

  constexpr bool HeldBack = !(detail::OwnsLastCell<typename Rows::Layout> && ...);
  const int blocks = (count - HeldBack) / BlockSize;
  const int rest = count - blocks * BlockSize;
  if constexpr (detail::MayOverlap<Plan, Rows...> && Plan.mode == StoreMode::Cached) {
    if (rest != 0 && detail::EndsOverlapped<BlockSize, Plan>(columns, rows...)) {
      detail::RunBlocks<BlockSize, Plan.mode>(blocks, rest, step, rows.From(columns.begin)...);
      return false;
    }
  }
  const auto last = [&] {
    return rest != 0 && detail::RunEnd<BlockSize, Plan>(columns, rest, step, rows...);
  };
  const auto whole = [&] {
    if (blocks == 0) return false;
    detail::RunBlocks<BlockSize, Plan.mode>(blocks, 0, step, rows.From(columns.begin)...);
    return Plan.mode != StoreMode::Cached;
  };
  // A walk that streams writes the row's end first, so that its plain stores find in the cache the
  // line that they may share with the last streamed block. After that block they would wait for its
  // part of the line to reach memory, and then read the line back. Where the row ends in plain
  // stores, their line is asked for first, so that it need not wait for the stores that are still
  // going out before them; a line that streaming stores fill is better not fetched.
  if constexpr (Plan.mode != StoreMode::Cached && !Plan.inOrder) {
    if (rest != Plan.StreamedTail(rest)) (detail::PrefetchLastLine(rows, columns), ...);
    const bool streamed = last();
    return whole() || streamed;
  } else {
    const bool streamed = whole();
    return last() || streamed;
  }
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

// Converts `columns` pixel by pixel. The form is a function from what the source layout loads to
// what the destination layout stores. The two rows may be the same memory. Streaming stores need
// rows aligned as the plan's StoreMode says, and a StoreFence() where this returns true.
template <StorePlan Plan = CachedStores, class Form, class From, class To>
bool MapColumns(const Form& form, SrcRow<From> src, DstRow<To> dst, const Columns& columns) {
  const auto step = [form]<StoreMode Mode>(SrcRow<From> in, DstRow<To> out) {
    out.template Store<Mode>(form(in.Load()));
  };
  return ForEachBlock<PixelsPerLoad<From>, ColumnWise(Plan)>(columns, step, src, dst);
}

// The row kernel of a conversion with one form for the whole row, made by the caller.
template <class From, class To, class Form>
void MapRowWith(SrcRow<From> src, DstRow<To> dst, int width, const Form& form) {
  MapColumns(form, src, dst, {0, width});
}

// The row kernel of a conversion whose forms have no parameters. The body goes first, so that the
// row is read from its start to its end, as the processor's prefetching expects of a row that comes
// from memory: a tail that went first would wait for the memory. A tail shorter than a block then
// ends on the stack.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
void MapRow(SrcRow<From> src, DstRow<To> dst, int width) {
  const int body = BodyWidth(width);
  MapColumns(Body{}, src, dst, {0, body});
  MapColumns(Tail{}, src, dst, {body, width});
}

// Calls piece(first, length) for pieces of at most Longest that run, in order, through the `count`
// items from 0, so that code that counts in an int can take a row or an image of a 64-bit build,
// which may hold more.
template <ptrdiff_t Longest, class Piece>
void InPieces(ptrdiff_t count, const Piece& piece) {
  static_assert(Longest > 0 && Longest <= INT_MAX);
  for (ptrdiff_t first = 0; first < count;) {
    const auto length = static_cast<int>(std::min(Longest, count - first));
    piece(first, length);
    first += length;  // up to `count` and no further, so it cannot overflow
  }
}

}  // namespace ovk
