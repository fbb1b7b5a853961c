/*
 * Routes the save and load entry points of RemoveTemporaryAbility through Unbuilt::Result,
 * labelled by method name; no field is read or written directly here.
 */
#include "framework/combatants/abilities/remove_temporary_ability.h"

#include "unbuilt/unbuilt.h"

// a0 is a by-value handle, so rebinding it inside would not change the caller's handle.
auto QarnFramework::RemoveTemporaryAbility::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::RemoveTemporaryAbility&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RemoveTemporaryAbility&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("RemoveTemporaryAbility.LoadGame");
}

// The declaration fixes the type handed back, so changing it there changes the Result
// instantiation here without an edit.
auto QarnFramework::RemoveTemporaryAbility::SaveGame()
    -> decltype(std::declval<QarnFramework::RemoveTemporaryAbility&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RemoveTemporaryAbility&>().SaveGame())>(
        "RemoveTemporaryAbility.SaveGame");
}
