// The companion library, ovkcore.
#pragma once

#include "ovkcc/types.h"

// Stores the size in bytes of the processor's largest cache. Returns StatusOk, StatusNullPointer,
// or StatusNoOperation, with nothing stored, when the processor does not tell.
extern "C" [[gnu::visibility("default")]] Status OVK_CALL ovkGetMaxCacheSizeB(int32_t* size);
