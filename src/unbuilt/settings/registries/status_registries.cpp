/*
 * Answers the automatic check of status effects, and the registering and unregistering for status
 * changes, with a warning and a neutral value. The combatant passed in is not touched and no
 * subscription is recorded, so the methods have no order to keep between them.
 */
#include "framework/settings/registries/status_registries.h"

#include "unbuilt/unbuilt.h"

// No effect is applied to or removed from the combatant by this call.
auto QarnFramework::StatusEffectsSettings::CheckAuto(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectsSettings&>().CheckAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectsSettings&>().CheckAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectsSettings.CheckAuto");
}

auto QarnFramework::StatusEffectsSettings::RegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectsSettings&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectsSettings&>().RegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectsSettings.RegisterStatusChanges");
}

// Gives the same result with or without an earlier `RegisterStatusChanges` for the same combatant,
// because that method keeps nothing to undo.
auto QarnFramework::StatusEffectsSettings::UnregisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectsSettings&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectsSettings&>().UnregisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectsSettings.UnregisterStatusChanges");
}
