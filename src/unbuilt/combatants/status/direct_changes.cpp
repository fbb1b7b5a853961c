/*
 * Routes the timed update of a StatusTimeChange to Unbuilt::Result.
 */
#include "framework/combatants/status/direct_changes.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusTimeChange::Tick(float a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::StatusTimeChange&>().Tick(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // No elapsed time is summed up here: a0 is neither stored nor passed on, so two ticks of 0.5
    // leave no total of 1.0 behind.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusTimeChange&>().Tick(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusTimeChange.Tick");
}
