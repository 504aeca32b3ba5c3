#pragma once

#include <array>

namespace ovk {

// The share of R, G and B in gray, and in the luma of PhotoYCC.
constexpr std::array<float, 3> DefaultGrayWeights{0.299f, 0.587f, 0.114f};

}  // namespace ovk
