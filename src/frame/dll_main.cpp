#include "frame/dll_main.h"

int OVK_CALL DllMain(void* /*module*/, uint32_t /*reason*/, void* /*reserved*/) { return 1; }
