/*
 * Defines Tick for GridCombatantPlacementSettings, which hands its tag to Unbuilt::Result with the
 * return type that the class declares.
 */
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridCombatantPlacementSettings::Tick()
    -> decltype(std::declval<QarnFramework::GridCombatantPlacementSettings&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridCombatantPlacementSettings&>().Tick())>(
        "GridCombatantPlacementSettings.Tick");
}
