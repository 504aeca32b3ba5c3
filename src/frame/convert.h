// From an export's arguments to its kernel: check, round the size, run, report.
#pragma once

#include <type_traits>

#include "frame/checks.h"
#include "frame/image.h"
#include "simd/memory.h"

namespace ovk {
namespace detail {

template <class Result, class Src, class Dst, class... Rest>
std::pair<SrcImage<typename std::decay_t<Src>::Layout>,
          DstImage<typename std::decay_t<Dst>::Layout>>
    ImagesOf(Result (*kernel)(Src, Dst, Rest...));

}  // namespace detail

// The images that a kernel converts, from the layouts of its first two parameters.
template <auto Kernel>
using SourceOf = typename decltype(detail::ImagesOf(Kernel))::first_type;
template <auto Kernel>
using DestinationOf = typename decltype(detail::ImagesOf(Kernel))::second_type;

// Calls work(src, dst, size) if the arguments pass and hold at least one whole block.
template <Checks Rules, class From, class To, class Work>
Status Convert(const SrcImage<From>& src, const DstImage<To>& dst, ImageSize size, Work work) {
  static constexpr Checks Constant = Rules;
  const Status status = CheckArguments(Constant, src.Faults(), dst.Faults(), size);
  size = RoundDown(size, Rules.block);
  if (IsError(status) || IsEmpty(size)) return status;

  if constexpr (Rules.wholeSampleSteps) {
    work(src.InWholeSamples(), dst.InWholeSamples(), size);
  } else {
    work(src, dst, size);
  }
  return status;
}

// For a kernel that walks the image itself: Kernel(SrcImage, DstImage, ImageSize, parameters...).
template <auto Kernel, Checks Rules = Checks{}, class... Parameters>
Status ConvertImage(const SourceOf<Kernel>& src, const DestinationOf<Kernel>& dst, ImageSize size,
                    const Parameters&... parameters) {
  return Convert<Rules>(src, dst, size, [&](const auto& in, const auto& out, ImageSize whole) {
    Kernel(in, out, whole, parameters...);
  });
}

// The image kernel of a row kernel, Kernel(SrcRow, DstRow, width, parameters...), top row first.
// A row kernel that returns a bool says whether it made a streaming store; the image then ends with
// a store fence if any row did.
template <auto Kernel, class... Parameters>
void EachRow(const SourceOf<Kernel>& src, const DestinationOf<Kernel>& dst, ImageSize size,
             const Parameters&... parameters) {
  using Result = decltype(Kernel(src[0], dst[0], size.width, parameters...));
  if constexpr (std::is_same_v<Result, bool>) {
    bool streamed = false;
    for (int y = 0; y < size.height; ++y) {
      streamed = Kernel(src[y], dst[y], size.width, parameters...) || streamed;
    }
    if (streamed) StoreFence();
  } else {
    for (int y = 0; y < size.height; ++y) Kernel(src[y], dst[y], size.width, parameters...);
  }
}

template <auto Kernel, Checks Rules = Checks{}, class... Parameters>
Status ConvertRows(const SourceOf<Kernel>& src, const DestinationOf<Kernel>& dst, ImageSize size,
                   const Parameters&... parameters) {
  constexpr auto Walk = EachRow<Kernel, Parameters...>;
  return ConvertImage<Walk, Rules>(src, dst, size, parameters...);
}

}  // namespace ovk
