/*
 * Lays out a plane's rows with guard bytes or inaccessible pages around them, so that stray
 * accesses can be noticed. The constructor picks a heap block or stretches of pages between holes;
 * either way the origin, the step, the owner of the memory and the list of margins are set. It
 * then fills the margins with a pattern, which MarginsAreIntact looks for later.
 */
#include "support/buffer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "support/pages.h"

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif

namespace ovk::test {
namespace {

constexpr uint8_t MarginPattern = 0xA5;
constexpr int MarginBytes = 64;

constexpr int RoundUp(int value, int unit) { return (value + unit - 1) / unit * unit; }

void Poison([[maybe_unused]] std::span<uint8_t> bytes) {
#ifdef ASAN_POISON_MEMORY_REGION
  ASAN_POISON_MEMORY_REGION(bytes.data(), bytes.size());
#endif
}

// Poisoned margins must be readable here. The attribute does not extend to functions called from
// this one, hence the plain loop.
[[gnu::no_sanitize_address]] bool HoldsPattern(const uint8_t* bytes, size_t count) {
  bool holds = true;
  for (size_t i = 0; i < count; ++i) holds &= bytes[i] == MarginPattern;
  return holds;
}

// Address space for `rows` stretches of `openBytes`, `step` apart, with a hole before the first and
// after each. System calls are slow under emulation, so these are kept and lent out again.
std::shared_ptr<Pages> BorrowComb(int openBytes, int rows, int step) {
  static std::multimap<std::tuple<int, int, int>, std::shared_ptr<Pages>> combs;
  const auto [first, last] = combs.equal_range({openBytes, rows, step});
  // A count of 1 means that only the map holds the comb. Buffers alive together can want the same
  // layout, so a key may have several combs.
  const auto idle = std::find_if(first, last, [](auto& c) { return c.second.use_count() == 1; });
  if (idle != last) return idle->second;

  // The product needs size_t: eight rows almost 2 GiB apart overflow an int.
  const auto comb = std::make_shared<Pages>(PageBytes + size_t(rows) * step);
  for (size_t y = 0; y < size_t(rows); ++y) comb->Open(PageBytes + y * step, openBytes);
  combs.emplace(std::tuple{openBytes, rows, step}, comb);
  return comb;
}

}  // namespace

const char* NameOf(Placement placement) {
  // Indexed by the enumerator's value, so the order must match Placement.
  constexpr const char* Names[] = {"aligned",   "contiguous", "skewed",     "bottom-up",
                                   "arbitrary", "page end",   "page start", "far apart"};
  return Names[static_cast<int>(placement)];
}

Buffer::Buffer(int rowBytes, int rows, Placement placement, int stepUnit, Skew skew)
    : rowBytes_(rowBytes), rows_(rows) {
  const int units = RoundUp(rowBytes, stepUnit) / stepUnit;
  switch (placement) {
    case Placement::Aligned:
      PlaceOnHeap(0, RoundUp(rowBytes, 64), false);
      break;
    case Placement::Contiguous:
      PlaceOnHeap(0, rowBytes, false);
      break;
    case Placement::Skewed:
      // The pitch is an odd number of step units, with at least three spare: a row of 3 units
      // gives (3 + 3) | 1 = 7.
      PlaceOnHeap(3, ((units + 3) | 1) * stepUnit, false);
      break;
    case Placement::BottomUp:
      PlaceOnHeap(0, RoundUp(rowBytes, 8) + 8, true);
      break;
    case Placement::Arbitrary:
      PlaceOnHeap(skew.offset, (units + skew.gap) * stepUnit, skew.bottomUp);
      break;
    default:
      PlaceBetweenHoles(placement);
  }
  for (const std::span<uint8_t> margin : margins_) {
    std::ranges::fill(margin, MarginPattern);
    // Filling comes first, since writing to poisoned bytes would be reported. Page margins stay
    // unpoisoned because their comb is lent out again and the next buffer must fill them. The test
    // relies on the heap placements preceding PageEnd in the enumeration.
    if (placement < Placement::PageEnd) Poison(margin);
  }
}

void Buffer::PlaceOnHeap(int offset, int pitch, bool bottomUp) {
  const auto bytes =
      std::make_shared<std::vector<uint8_t>>(size_t(rows_) * pitch + 4 * MarginBytes);
  // Without the offset, top is a multiple of 64 and 65 to 128 bytes into the block, which leaves
  // room for the first margin.
  uint8_t* top =
      bytes->data() + 2 * MarginBytes - reinterpret_cast<uintptr_t>(bytes->data()) % 64 + offset;

  margins_.emplace_back(top - MarginBytes, MarginBytes);
  for (ptrdiff_t y = 0; y < rows_; ++y) {
    // The gap after a row is its margin, empty when rows are contiguous; the last row gets a full
    // one.
    margins_.emplace_back(top + y * pitch + rowBytes_,
                          y + 1 < rows_ ? pitch - rowBytes_ : MarginBytes);
  }
  // Bottom-up, row 0 has the highest address and the negative step leads down to top. The margins
  // go by address, so they suit both directions.
  origin_ = bottomUp ? top + ptrdiff_t{rows_ - 1} * pitch : top;
  step_ = bottomUp ? -pitch : pitch;
  memory_ = bytes;
}

void Buffer::PlaceBetweenHoles(Placement placement) {
  constexpr int Page = PageBytes;
  const int openBytes = RoundUp(rowBytes_ + MarginBytes, Page);
  // FarApart takes the largest multiple of a page that an int can hold; the others leave a
  // one-page hole between rows.
  step_ = placement == Placement::FarApart ? INT32_MAX / Page * Page : openBytes + Page;
  // Rounding the rows up to a multiple of 8 lets buffers of similar height share combs.
  const std::shared_ptr<Pages> comb = BorrowComb(openBytes, RoundUp(rows_, 8), step_);

  const bool atStart = placement == Placement::PageStart;
  origin_ = comb->data() + Page + (atStart ? 0 : openBytes - rowBytes_);
  for (int y = 0; y < rows_; ++y) {
    // Only the open side of a row needs a margin, as the other meets a hole. Row depends on
    // origin_ and step_, so both must be set by now.
    margins_.emplace_back(Row(y).data() + (atStart ? rowBytes_ : -MarginBytes), MarginBytes);
  }
  memory_ = comb;
}

void Buffer::AddTo(Digest& digest) const {
  for (int y = 0; y < rows_; ++y) digest.Add(Row(y));
}

bool Buffer::MarginsAreIntact() const {
  return std::ranges::all_of(
      margins_, [](auto margin) { return HoldsPattern(margin.data(), margin.size()); });
}

}  // namespace ovk::test
