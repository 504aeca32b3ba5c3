/*
 * Defines the 8-bit forward table, which constinit makes a compile-time computation.
 */
#include "frame/transfer_curve.h"

namespace ovk {

constinit const GammaTable<uint8_t> GammaFwdTable8 =
    MakeGammaTable<uint8_t>(Bt709TransferCurve::Forward);

}  // namespace ovk
