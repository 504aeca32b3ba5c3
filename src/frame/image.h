// Views of the caller's images and of their rows.
//
// A view's first parameter is a layout: a type whose `Planes` array gives the shape of each plane,
// and which can usually load and store one vector's worth of pixels (see layouts.h).
// A layout that takes its shapes from another's writes `static constexpr auto Planes =
// std::array{...}`: given in braces, the copy may be kept in writable memory and read at run time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "ovkcc/types.h"
#include "simd/bundle.h"

namespace ovk {

// A plane is a grid of cells. A cell takes `bytes` bytes and serves `columns` x `rows` pixels.
struct PlaneShape {
  int bytes = 1;
  int columns = 1;
  int rows = 1;
  int spareBytes = 0;       // how many of the cell's last bytes take no part in a conversion
  bool spareIsOurs = true;  // if not, the spare bytes of a row's last cell may not even exist
};

template <class Layout>
constexpr size_t PlaneCount = Layout::Planes.size();

// One row of an image, or what is left of it from some column on.
template <class L, class Byte>
struct Row {
  using Layout = L;

  // Moves the row on by `columns`, which is a whole number of cells in every plane.
  void Advance(ptrdiff_t columns) {
    Unroll<PlaneCount<L>>(
        [&](auto i) { planes[i] += columns / L::Planes[i].columns * L::Planes[i].bytes; });
  }

  // The same row from `column` on, which is the first column of a cell in every plane.
  Row From(ptrdiff_t column) const {
    Row moved = *this;
    moved.Advance(column);
    return moved;
  }

  auto Load() const {
    return std::apply([&](auto... plane) { return layout.Load(plane...); }, planes);
  }

  template <StoreMode Mode = StoreMode::Cached, class Pixels>
  void Store(const Pixels& pixels) const {
    std::apply([&](auto... plane) { layout.template Store<Mode>(pixels, plane...); }, planes);
  }

  bool IsAligned() const {
    return std::apply([](auto... plane) { return AllAligned(plane...); }, planes);
  }

  std::array<Byte*, PlaneCount<L>> planes;
  [[no_unique_address]] L layout{};
};

// Where one plane lies.
template <class Byte>
struct Plane {
  Byte* origin = nullptr;
  int64_t step = 0;  // bytes
};

// What the argument checks need to know of an image.
struct ImageFaults {
  bool nullArgument = false;  // the image, one of a pair of planes, or the array of planes
  bool nullPlane = false;     // inside the array
  bool nullSteps = false;     // the array of steps
  bool stepBelowOne = false;
};

// An image as the caller passed it. A view can be made of any arguments, null ones too; its rows
// may be asked for once the checks have found no fault.
template <class L, class Byte>
class Image {
  static constexpr size_t Count = PlaneCount<L>;

 public:
  using Layout = L;

  Image(const std::array<Plane<Byte>, Count>& planes, L layout)
      : planes_(planes), layout_(layout) {}

  // Interleaved. A layout that fills in alpha takes that value as well.
  template <class Sample, class... Alpha>
  Image(Sample* origin, int64_t step, Alpha... alpha) requires(Count == 1)
      : planes_{{{reinterpret_cast<Byte*>(origin), step}}}, layout_(alpha...) {
    faults_.nullArgument = origin == nullptr;
  }

  // Two planes, each with its step.
  Image(Byte* first, int firstStep, Byte* second, int secondStep) requires(Count == 2)
      : planes_{{{first, firstStep}, {second, secondStep}}} {
    faults_.nullArgument = first == nullptr || second == nullptr;
  }

  // An array of planes that share one step.
  template <class Sample>
  Image(Sample* const* origins, int64_t step) requires(Count > 2) {
    faults_.nullArgument = origins == nullptr;
    for (size_t i = 0; i < Count && origins != nullptr; ++i) {
      planes_[i] = {reinterpret_cast<Byte*>(origins[i]), step};
      faults_.nullPlane |= origins[i] == nullptr;
    }
  }

  // An array of planes and an array of their steps.
  Image(Byte* const* origins, const int* steps) requires(Count > 2) : Image(origins, int64_t{0}) {
    faults_.nullSteps = steps == nullptr;
    for (size_t i = 0; i < Count && steps != nullptr; ++i) planes_[i].step = steps[i];
  }

  // An array of planes and steps that the library derives itself, one per plane.
  template <class Sample>
  Image(Sample* const* origins, const std::array<int64_t, Count>& steps) requires(Count > 2)
      : Image(origins, int64_t{0}) {
    for (size_t i = 0; i < Count; ++i) planes_[i].step = steps[i];
  }

  // The row with the pixels of line `y`; in a subsampled plane, the row that serves that line.
  Row<L, Byte> operator[](int y) const {
    const auto locate = [&](auto i) {
      return planes_[i].origin + static_cast<ptrdiff_t>(y / L::Planes[i].rows * planes_[i].step);
    };
    return {Generate<Count>(locate), layout_};
  }

  // Some of the planes, as an image of another layout.
  template <class Other, size_t... Index>
  Image<Other, Byte> Pick() const {
    static_assert(sizeof...(Index) == PlaneCount<Other>);
    return {{planes_[Index]...}, Other{}};
  }

  // The same image with its steps rounded down to whole samples.
  Image InWholeSamples() const {
    Image rounded = *this;
    for (Plane<Byte>& plane : rounded.planes_) plane.step &= -int64_t{sizeof(typename L::Sample)};
    return rounded;
  }

  // Whether every origin and step is a multiple of 16.
  bool IsAligned() const {
    return std::ranges::all_of(planes_, [](auto p) { return AllAligned(p.origin, p.step); });
  }

  ImageFaults Faults() const {
    ImageFaults faults = faults_;
    faults.stepBelowOne = std::ranges::any_of(planes_, [](auto p) { return p.step < 1; });
    return faults;
  }

  const Plane<Byte>& plane(size_t index) const { return planes_[index]; }

 private:
  std::array<Plane<Byte>, Count> planes_{};
  [[no_unique_address]] L layout_{};
  ImageFaults faults_;
};

template <class Layout>
using SrcRow = Row<Layout, const uint8_t>;
template <class Layout>
using DstRow = Row<Layout, uint8_t>;
template <class Layout>
using SrcImage = Image<Layout, const uint8_t>;
template <class Layout>
using DstImage = Image<Layout, uint8_t>;

constexpr int64_t PixelCount(ImageSize size) { return int64_t{size.width} * size.height; }

}  // namespace ovk
