// The rows of one plane, placed in memory so that a stray access shows.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ovk::test {

enum class Placement {
  Aligned,     // origin and step are multiples of 64
  Contiguous,  // an aligned origin and no gaps between rows
  Skewed,      // an odd origin, and the most awkward step that is a multiple of `stepUnit`
  BottomUp,    // a negative step
  Arbitrary,   // where a Skew says
  PageEnd,     // every row ends at an inaccessible page
  PageStart,   // every row starts after one
  FarApart,    // like PageEnd, with a step of almost 2 GiB; for 64-bit builds
};

struct Skew {
  int offset = 0;  // of the top row from a multiple of 64
  int gap = 0;     // between rows, in step units
  bool bottomUp = false;
};

const char* NameOf(Placement placement);

// A running hash of bytes.
class Digest {
 public:
  void Add(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) value_ = (value_ ^ byte) * 0x01000193;
  }
  uint32_t value() const { return value_; }

 private:
  uint32_t value_ = 0x811C9DC5;
};

// Whatever is accessible next to the rows holds a pattern, which MarginsAreIntact looks for. Under
// the address sanitizer, even reading it is caught, as far as that can tell bytes apart.
class Buffer {
 public:
  Buffer(int rowBytes, int rows, Placement placement, int stepUnit = 1, Skew skew = {});

  std::span<uint8_t> Row(int y) const {
    return {origin_ + ptrdiff_t{y} * step_, static_cast<size_t>(rowBytes_)};
  }

  void AddTo(Digest& digest) const;
  bool MarginsAreIntact() const;

  uint8_t* origin() const { return origin_; }
  int step() const { return step_; }
  int rows() const { return rows_; }

 private:
  void PlaceOnHeap(int offset, int pitch, bool bottomUp);
  void PlaceBetweenHoles(Placement placement);

  int rowBytes_;
  int rows_;
  int step_ = 0;
  uint8_t* origin_ = nullptr;
  std::shared_ptr<void> memory_;
  std::vector<std::span<uint8_t>> margins_;
};

}  // namespace ovk::test
