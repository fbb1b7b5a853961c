#include "framework/combatants/scene/combatant_ui.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantUI::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::CombatantUI&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().GetPortrait(std::declval<int>()))>(
        "CombatantUI.GetPortrait");
}
