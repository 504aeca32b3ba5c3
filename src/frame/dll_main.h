#pragma once

#include "ovkcc/types.h"

// What the language runtime calls on Windows when a process or thread starts or stops using the
// library. There is nothing to set up or tear down, so it always succeeds.
extern "C" int OVK_CALL DllMain(void* module, uint32_t reason, void* reserved);
