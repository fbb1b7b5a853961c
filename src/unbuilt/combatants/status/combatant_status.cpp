#include "framework/combatants/status/combatant_status.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantStatus::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantStatus.LoadGame");
}

auto QarnFramework::CombatantStatus::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantStatus&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantStatus&>().SaveGame())>(
        "CombatantStatus.SaveGame");
}
