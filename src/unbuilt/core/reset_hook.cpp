#include "framework/core/reset_hook.h"

#include "unbuilt/unbuilt.h"

// A new hook starts unlinked, with next null; the callback is stored, not called.
QarnFramework::ResetHook::ResetHook(void (*a0)()) : reset(a0), next(nullptr) {}
