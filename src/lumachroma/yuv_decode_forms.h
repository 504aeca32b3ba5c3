// The forms from analogue YUV to R, G, B. Luma has no offset and is never multiplied: the scaled
// forms shift it and add floored products of the colour differences u = U - 128 and v = V - 128.
#pragma once

#include "lumachroma/inverse_forms.h"

namespace ovk::lumachroma {

// The same weights a unit or two apart, in Q16 and as the Q13 and Q12 of the scaled forms. Only
// the colour-difference weights of the scaled forms are used.
constexpr InverseMatrix YuvInverse = CoefSetYuv::InverseQ16;
constexpr InverseMatrix YuvInverseLess{65536, 74710, 38075, 25820, 133168};
constexpr InverseMatrix YuvInverseQ13{65536, 9338 * 8, 4759 * 8, 3227 * 8, 16645 * 8};
constexpr InverseMatrix YuvInverseF13A{0, 9338, 4759, 3227, 16645};
constexpr InverseMatrix YuvInverseF13B{0, 9339, 4760, 3228, 16646};
constexpr InverseMatrix YuvInverseF13C{0, 9338, 4759, 3227, 16646};
constexpr InverseMatrix YuvInverseF12{0, 4669, 2380, 1614, 8323};

// Exact, rounded in every channel, in none, or in red and blue only.
using YuvToRgbRounded = DecodeExact<YuvInverse, 0, RoundEach>;
using YuvToRgbTruncated = DecodeExact<YuvInverse, 0, TruncateEach>;
using YuvToRgbRoundedRedBlue = DecodeExact<YuvInverse, 0, ChannelBiases{HalfQ16, 0, HalfQ16}>;
using YuvToRgbLess = DecodeExact<YuvInverseLess, 0, TruncateEach>;
using YuvToRgbQ13 = DecodeExact<YuvInverseQ13, 0, TruncateEach>;

// Scaled: products of 8u, 16u and 128u, floored, on Y, 2Y and 8Y.
using YuvToRgbScaledQ13 =
    DecodeShiftedLuma<YuvInverseF13B, 0, 3, Finish::Truncate, GreenTerms::NegativeAndAdded>;
template <InverseMatrix M>
using YuvToRgbScaledQ1 = DecodeShiftedLuma<M, 1, 4, Finish::Truncate, GreenTerms::NegativeAndAdded>;
using YuvToRgbScaledQ12 = DecodeShiftedLuma<YuvInverseF12, 3, 7>;
using YuvToRgbScaledQ4 = DecodeShiftedLuma<YuvInverseF13C, 4, 7>;

}  // namespace ovk::lumachroma
