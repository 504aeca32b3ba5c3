// The argument checks of this family, beyond those of the frame.
#pragma once

#include "frame/checks.h"

namespace ovk::chromalayout {

constexpr Checks Rounding(ImageSize least, ImageSize block = {2, 1}) {
  return {.minSize = least, .block = block, .remainder = Remainder::Drop};
}

// The odd-size policies of most of this family: whole blocks, silently.
constexpr Checks Drop422 = Rounding({2, 1});
constexpr Checks Drop422AnyHeight = Rounding({2, Untested});
constexpr Checks Drop420 = Rounding({2, 2}, {2, 2});
constexpr Checks Drop411 = Rounding({4, 1}, {4, 1});
constexpr Checks Drop411AnyHeight = Rounding({4, Untested}, {4, 1});
constexpr Checks Drop411To420 = Rounding({4, 2}, {4, 2});

// A few exports test a size of at least 1 x 1 before they look inside their arrays of planes, and
// their own size after. The steps are left to the checks that follow.
inline Status CheckSizeBeforePlanes(ImageFaults src, ImageFaults dst, ImageSize size) {
  src.nullSteps = dst.nullSteps = false;
  const Status status = CheckArguments(PlanesAfterSize, src, dst, size);
  return IsError(status) ? status : StatusOk;
}

}  // namespace ovk::chromalayout
