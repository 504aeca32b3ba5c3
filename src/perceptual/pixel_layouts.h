// The layouts of this family's images.
#pragma once

#include "frame/layouts.h"

namespace ovk::perceptual {

// Three colour samples and a fourth that is neither read nor written, on either side.
template <class T>
using Colours4 = AC4Untouched<T>;

}  // namespace ovk::perceptual
