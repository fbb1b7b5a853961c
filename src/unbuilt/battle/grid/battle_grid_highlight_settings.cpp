/*
 * Gives the BattleGridHighlightSettings methods bodies that do no highlight work themselves: each
 * passes its dotted name to Unbuilt::Result and returns what comes back. The return type is read
 * off the header's declaration through decltype, so both definitions follow a change made there.
 */
#include "framework/battle/grid/battle_grid_highlight_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridHighlightSettings::GetCombatantCellHighlight(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleGridHighlightSettings&>().GetCombatantCellHighlight(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::BattleGridHighlightSettings&>().GetCombatantCellHighlight(
            std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "BattleGridHighlightSettings.GetCombatantCellHighlight");
}

auto QarnFramework::BattleGridHighlightSettings::Tick()
    -> decltype(std::declval<QarnFramework::BattleGridHighlightSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHighlightSettings&>().Tick())>(
        "BattleGridHighlightSettings.Tick");
}
