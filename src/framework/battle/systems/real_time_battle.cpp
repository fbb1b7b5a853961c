/*
 * Runs battles without turns. `Tick` handles the battle menu key for the active group's leader and
 * then tries to perform a waiting action. `PerformNextAction3` is also entered whenever an action
 * is queued, so it checks for itself whether there is anything to do.
 */
#include "framework/battle/systems/real_time_battle.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(RealTimeBattle, BaseBattle) {
    QARN_STORED(keyCloses, menuPause, canAutoAttack, blockAutoAttackMenu, leaveAreaCollectGains, collectGainsLeaveArea);
    QARN_MEANS(keyCloses, "The battle menu key closes the open battle menu again.");
    QARN_MEANS(menuPause, "Combatants stop while a battle menu is open.");
    QARN_MEANS(canAutoAttack, "Combatants may make their auto attacks in these battles.");
    QARN_MEANS(blockAutoAttackMenu, "No auto attacks while the combatant chooses in a menu.");
    QARN_MEANS(leaveAreaCollectGains,
               "Leaving the battle area hands out the loot gathered so far, by `collectGainsLeaveArea`.");
    QARN_MEANS(collectGainsLeaveArea,
               "How the loot is shown when the battle area is left, with `leaveAreaCollectGains`.");
}

// Empty without an active group, so callers have to check the result.
Ref<Combatant> RealTimeBattle::SelectingCombatant() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

void RealTimeBattle::Tick() {
    auto leader = SelectingCombatant();
    if (leader && !leader->Status()->IsDead() && Qarn::InputKeys()->Get(battleMenuKey)->GetButton()) {
        // One branch per tick: a leader who can choose gets the menu, and one already choosing has
        // it closed if `keyCloses` is set.
        if (leader->Actions()->CanChoose()) {
            leader->Actions()->ChooseAccess(/*newTurn=*/true, /*autoCallMenu=*/true);
        } else if (leader->Actions()->IsChoosing() && keyCloses) {
            leader->Battle()->EndBattleMenu(/*cancel=*/true);
        }
    }
    // Outside the leader check, so waiting actions go on even when the leader is dead or there is
    // no group.
    PerformNextAction3();
}

bool RealTimeBattle::DoCombatantTick() {
    // False only when both hold: `menuPause` is on and a menu is open.
    return !(menuPause && Qarn::Battle()->MenuActive());
}

void RealTimeBattle::PerformNextAction3() {
    auto battle = Qarn::Battle();
    if (battle->BattleEnd() || !battle->Actions()->Has()) {
        return;
    }
    auto action = battle->Actions()->NextPerformable();
    // Starts at most one action per call. One still casting is left in place, to be looked at
    // again on a later call.
    if (action && !action->IsCasting()) {
        PerformAction(action);
    }
}

}  // namespace QarnFramework
