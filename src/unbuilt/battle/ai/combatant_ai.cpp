#include "framework/battle/ai/combatant_ai.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantAI::CheckSlots(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().CheckSlots(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().CheckSlots(std::declval<bool>()))>(
        "CombatantAI.CheckSlots");
}

auto QarnFramework::CombatantAI::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantAI&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantAI.LoadGame");
}

auto QarnFramework::CombatantAI::SaveGame() -> decltype(std::declval<QarnFramework::CombatantAI&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAI&>().SaveGame())>("CombatantAI.SaveGame");
}
