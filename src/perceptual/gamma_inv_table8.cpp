/*
 * Builds the 8-bit inverse table at compile time, ahead of any start-up code.
 */
#include "perceptual/gamma_tables.h"

namespace ovk {

// The extern declaration in the header gives this const object external linkage.
constinit const GammaTable<uint8_t> GammaInvTable8 =
    MakeGammaTable<uint8_t>(Bt709TransferCurve::Inverse);

}  // namespace ovk
