#include "framework/combatants/status/combatant_class.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantClass::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantClass&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantClass.LoadGame");
}

auto QarnFramework::CombatantClass::SaveGame() -> decltype(std::declval<QarnFramework::CombatantClass&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantClass&>().SaveGame())>(
        "CombatantClass.SaveGame");
}
