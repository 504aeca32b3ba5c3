// The tables of integer gamma correction, one entry per sample value. The compiler computes the
// 16-bit ones, which takes it some seconds.
#pragma once

#include "frame/transfer_curve.h"

namespace ovk {

extern const GammaTable<uint8_t> GammaInvTable8;  // the forward one lies in the frame
extern const GammaTable<uint16_t> GammaFwdTable16;
extern const GammaTable<uint16_t> GammaInvTable16;

}  // namespace ovk
