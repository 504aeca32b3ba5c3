// The full-resolution layouts of this family, all of 8-bit samples.
#pragma once

#include "frame/layouts.h"

namespace ovk::lumachroma {

using Rgb3 = C3<uint8_t>;
using Bgr3 = Reversed<Rgb3>;
using Rgb4 = AC4<uint8_t>;
using Bgr4 = Reversed<Rgb4>;
using Rgb4KeepAlpha = AC4Untouched<uint8_t>;
using Rgb4SetAlpha = C4Filled<uint8_t>;
using Bgr4SetAlpha = Reversed<Rgb4SetAlpha>;
using RgbPlanes = P3<uint8_t>;

using YCbCr3 = C3<uint8_t>;
using YCbCr4KeepAlpha = AC4Untouched<uint8_t>;
using YCbCrPlanes = P3<uint8_t>;

}  // namespace ovk::lumachroma
