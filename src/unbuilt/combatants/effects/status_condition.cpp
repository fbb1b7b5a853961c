/*
 * Answers a status condition's load and save calls through Unbuilt::Result, each with its own
 * label; neither body touches the condition's fields.
 */
#include "framework/combatants/effects/status_condition.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusCondition::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusCondition&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusCondition&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StatusCondition.LoadGame");
}

auto QarnFramework::StatusCondition::SaveGame()
    -> decltype(std::declval<QarnFramework::StatusCondition&>().SaveGame()) {
    // The class prefix in the label matters because CombatantEffects and StatusEffect have
    // SaveGame methods too.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusCondition&>().SaveGame())>(
        "StatusCondition.SaveGame");
}
