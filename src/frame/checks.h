// The argument checks that the exports share, and the ways in which their order differs.
#pragma once

#include <climits>

#include "frame/image.h"

namespace ovk {

// When a test is made, relative to that of the size.
enum class When { Never, BeforeSize, AfterSize };

// What becomes of a size that is no whole number of chroma blocks.
enum class Remainder {
  Warn,    // the whole blocks are converted, with StatusOddSize
  Drop,    // the same with StatusOk
  Reject,  // StatusBadSize
};

// The minimum of a width or height that is not tested. With one below 1 there is nothing to do.
constexpr int Untested = INT_MIN;

// The tests run in this order: what is due before the size (null images first), the size, what is
// due after it, and last the arrays of steps.
struct Checks {
  ImageSize minSize{1, 1};
  When planes = When::BeforeSize;  // null pointers inside the arrays of planes
  When steps = When::Never;        // steps below 1
  ImageSize block{1, 1};
  Remainder remainder = Remainder::Warn;
  bool wholeSampleSteps = false;   // whether steps are rounded down to whole samples
  When images = When::BeforeSize;  // null images, planes of a pair, and arrays of planes
};

constexpr Checks PlanesAfterSize{.planes = When::AfterSize};
// Steps below 1 are refused, before or after the size.
constexpr Checks StepsFirst{.steps = When::BeforeSize};
constexpr Checks StepsAfterSize{.steps = When::AfterSize};
// Steps of 16-bit and float images count whole samples: what is left of an odd step is dropped.
constexpr Checks WholeSampleSteps{.wholeSampleSteps = true};

// The status of the first test that fails; otherwise StatusOk, or the warning StatusOddSize.
Status CheckArguments(const Checks& checks, ImageFaults src, ImageFaults dst, ImageSize size);

constexpr bool IsError(Status status) { return status < StatusOk; }

constexpr bool IsEmpty(ImageSize size) { return size.width < 1 || size.height < 1; }

constexpr ImageSize RoundDown(ImageSize size, ImageSize block) {
  return {size.width - size.width % block.width, size.height - size.height % block.height};
}

}  // namespace ovk
