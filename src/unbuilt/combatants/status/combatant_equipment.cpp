#include "framework/combatants/status/combatant_equipment.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantEquipment::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantEquipment.LoadGame");
}

auto QarnFramework::CombatantEquipment::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().SaveGame())>(
        "CombatantEquipment.SaveGame");
}

auto QarnFramework::CombatantEquipment::CheckAvailableParts(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().CheckAvailableParts(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().CheckAvailableParts(
        std::declval<bool>()))>("CombatantEquipment.CheckAvailableParts");
}

QarnFramework::CombatantEquipment::CombatantEquipment(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::CombatantEquipment::FireCollectedChange()
    -> decltype(std::declval<QarnFramework::CombatantEquipment&>().FireCollectedChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEquipment&>().FireCollectedChange())>(
        "CombatantEquipment.FireCollectedChange");
}
