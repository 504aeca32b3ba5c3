// Row kernels made of models of four pixels (see samples.h).
#pragma once

#include "frame/checks.h"
#include "frame/layouts.h"
#include "frame/walk.h"
#include "perceptual/samples.h"

namespace ovk::perceptual {

// Steps of 16-bit and float images count whole samples: what is left of an odd step is dropped.
constexpr Checks WholeSamples{.wholeSampleSteps = true};

// The first BodyWidth(width) pixels of a row are converted by Body, the others by Tail.
template <class From, class To, class Body, Split BodyWidth = WholeRow, class Tail = Body>
constexpr auto ModelRow = MapRow<From, To, Modelled<typename From::Sample, Body>, BodyWidth,
                                 Modelled<typename From::Sample, Tail>>;

}  // namespace ovk::perceptual
