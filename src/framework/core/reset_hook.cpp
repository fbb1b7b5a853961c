/*
 * Chains each hook to the one constructed before it, so RunAll resets the newest first. The head
 * is null before dynamic initialization starts, so hooks can link themselves in from any source
 * file.
 */
#include "framework/core/reset_hook.h"

namespace QarnFramework {
namespace {

const ResetHook* first = nullptr;

}  // namespace

ResetHook::ResetHook(void (*reset)()) : reset(reset), next(first) {
    first = this;
}

void ResetHook::RunAll() {
    for (const ResetHook* hook = first; hook; hook = hook->next) {
        hook->reset();
    }
}

}  // namespace QarnFramework
