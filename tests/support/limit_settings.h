#pragma once

#include "engine/storage/input_limits.h"

/// Sets one of the engine's limits to each of `settings` in turn and runs `check(setting)`, each under a trace that
/// names the setting. The limits are as they were before when it returns, whether or not a check failed.
template <class Check>
void ForEachSetting(int Engine::InputLimits::*limit, const List<int>& settings, Check check) {
    struct Restore {
        Engine::InputLimits before = Engine::Limits();
        ~Restore() { Engine::Limits() = before; }
    } restore;
    for (const int setting : settings) {
        SCOPED_TRACE(setting);
        Engine::Limits().*limit = setting;
        check(setting);
    }
}
