#include "framework/battle/turns/combatant_battle.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantBattle::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantBattle.LoadGame");
}

auto QarnFramework::CombatantBattle::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantBattle&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantBattle&>().SaveGame())>(
        "CombatantBattle.SaveGame");
}
