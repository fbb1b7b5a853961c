/*
 * Asks Unbuilt::Result whether a formation is possible for a combatant, in the declared return
 * type; the combatant itself is not examined in this body.
 */
#include "framework/battle/grid/battle_grid_formation.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridFormation::IsFormationPossible(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleGridFormation&>().IsFormationPossible(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridFormation&>().IsFormationPossible(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleGridFormation.IsFormationPossible");
}
