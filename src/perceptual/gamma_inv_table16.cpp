/*
 * Builds the 16-bit inverse table at compile time, ahead of any start-up code.
 */
#include "perceptual/gamma_tables.h"

namespace ovk {

constinit const GammaTable<uint16_t> GammaInvTable16 =
    MakeGammaTable<uint16_t>(Bt709TransferCurve::Inverse);

}  // namespace ovk
