/*
 * Sorts a combatant into one of three sides and tells whether an entry is switched on for that
 * side.
 */
#include "framework/gui/pointer/flying_text_group.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(BaseFlyingTextGroup, BaseData) {
    QARN_STORED(player, ally, enemy);
    QARN_MEANS(player, "The entry is for the player's combatants.");
    QARN_MEANS(ally, "The entry is for the player's allies.");
    QARN_MEANS(enemy, "The entry is for the player's enemies.");
}

// Player control is tested first. Hostility is judged against the active group's leader, so
// without a group or leader everyone else counts as an ally.
int BaseFlyingTextGroup::GetGroup(Ref<Combatant> combatant) {
    if (combatant->IsPlayerControlled()) {
        return 0;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return leader && combatant->IsEnemy(leader) ? 2 : 1;
}

// A number outside 0 to 2 fits no entry.
bool BaseFlyingTextGroup::CheckCombatant(int group) const {
    switch (group) {
        case 0:
            return player;
        case 1:
            return ally;
        case 2:
            return enemy;
        default:
            return false;
    }
}

}  // namespace QarnFramework
