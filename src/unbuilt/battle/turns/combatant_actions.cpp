#include "framework/battle/turns/combatant_actions.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantActions::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantActions.LoadGame");
}

auto QarnFramework::CombatantActions::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().SaveGame())>(
        "CombatantActions.SaveGame");
}

auto QarnFramework::CombatantActions::InitActionCombos()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().InitActionCombos()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().InitActionCombos())>(
        "CombatantActions.InitActionCombos");
}

auto QarnFramework::CombatantActions::Tick(float a0)
    -> decltype(std::declval<QarnFramework::CombatantActions&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().Tick(std::declval<float>()))>(
        "CombatantActions.Tick");
}

auto QarnFramework::CombatantActions::CancelCast()
    -> decltype(std::declval<QarnFramework::CombatantActions&>().CancelCast()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantActions&>().CancelCast())>(
        "CombatantActions.CancelCast");
}
