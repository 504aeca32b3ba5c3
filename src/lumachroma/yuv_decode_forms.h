// The forms from analogue YUV to R, G, B. Luma has no offset and a weight of one: the scaled forms
// shift it and add floored products of the colour differences u = U - 128 and v = V - 128.
#pragma once

#include "lumachroma/decode_forms.h"

namespace ovk::lumachroma {

// Exact, rounded in every channel, in none, or in red and blue only.
using YuvToRgbRounded = DecodeQ16<CoefSetYuv::InverseQ16>;
using YuvToRgbTruncated = DecodeQ16<CoefSetYuv::InverseQ16, TruncateEach>;
using YuvToRgbRoundedRedBlue =
    DecodeQ16<CoefSetYuv::InverseQ16, ChannelBiases{HalfQ16, 0, HalfQ16}>;
using YuvToRgbLess = DecodeQ16<CoefSetYuv::LesserInverseQ16, TruncateEach>;
using YuvToRgbQ13 = DecodeQ16<CoefSetYuv::InverseF13AsQ16, TruncateEach>;

// Scaled: products of 8u, 16u and 128u, floored, on Y, 2Y and 8Y.
using YuvToRgbScaledQ13 = DecodeScaled<CoefSetYuv::SecondInverseF13, 13, Finish::Truncate,
                                       GreenTerms::NegativeAndAdded, 3>;
template <InverseMatrix M>
using YuvToRgbScaledQ1 = DecodeScaled<M, 13, Finish::Truncate, GreenTerms::NegativeAndAdded, 4>;
using YuvToRgbScaledQ12 = DecodeScaled<CoefSetYuv::InverseF12, 12>;
using YuvToRgbScaledQ4 = DecodeScaled<CoefSetYuv::ThirdInverseF13, 13>;

}  // namespace ovk::lumachroma
