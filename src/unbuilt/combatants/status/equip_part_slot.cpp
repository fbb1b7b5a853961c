/*
 * Routes saving, loading and part lookup for an equipment slot to Unbuilt::Result, with no state
 * carried from one call to the next.
 */
#include "framework/combatants/status/equip_part_slot.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EquipPartSlot::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EquipPartSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartSlot&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("EquipPartSlot.LoadGame");
}

auto QarnFramework::EquipPartSlot::SaveGame() -> decltype(std::declval<QarnFramework::EquipPartSlot&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartSlot&>().SaveGame())>(
        "EquipPartSlot.SaveGame");
}

auto QarnFramework::EquipPartSlot::GetRealPartID(int& a0)
    -> decltype(std::declval<QarnFramework::EquipPartSlot&>().GetRealPartID(std::declval<int&>())) {
    // The int& in declval matches the reference parameter; a plain int would yield an rvalue that
    // cannot bind. For the same reason callers must pass an int variable, not a literal.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EquipPartSlot&>().GetRealPartID(std::declval<int&>()))>(
        "EquipPartSlot.GetRealPartID");
}
