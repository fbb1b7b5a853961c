#include "framework/combatants/abilities/combatant_abilities.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantAbilities::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantAbilities.LoadGame");
}

auto QarnFramework::CombatantAbilities::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().SaveGame())>(
        "CombatantAbilities.SaveGame");
}
