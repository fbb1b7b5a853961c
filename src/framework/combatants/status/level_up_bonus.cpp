/*
 * Gives a combatant the extras of a new level. LevelUp first applies the status effects, then
 * refills the status values if `recover` is set, and last starts the game event if EventFor lets
 * it, so the event starts after the other changes have been made.
 */
#include "framework/combatants/status/level_up_bonus.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(LevelUpBonus, BaseData) {
    QARN_STORED(recover, revive, gameEvent, onlyPlayerGroup, onlyPlayer, effect);
    QARN_MEANS(recover,
               "A level up fills the combatant's status values up again; a dead one stays dead without `revive`.");
    QARN_MEANS(revive, "With `recover`, a dead combatant is brought back to life by the level up.");
    QARN_MEANS(gameEvent, "The game event started on a level up, with the combatant as its object.");
    QARN_MEANS(onlyPlayerGroup, "`gameEvent` starts only for combatants of the player's group.");
    QARN_MEANS(onlyPlayer, "With `onlyPlayerGroup`, `gameEvent` starts only for the group's leader.");
    QARN_MEANS(effect, "Status effects added to or taken from the combatant on a level up.");
}

void LevelUpBonus::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    gameEvent->Upgrade(data, "eventAsset");
}

void LevelUpBonus::LevelUp(Ref<Combatant> combatant) {
    for (auto cast : effect) {
        cast->ChangeEffect(combatant, combatant, /*isAuto=*/false, {}, {}, {}, {});
    }
    if (recover) {
        Recover(combatant);
    }
    if (EventFor(combatant)) {
        if (auto eventAsset = AssetOf(gameEvent)) {
            Qarn::GameEventTicker()->StartEvent(eventAsset, combatant, Ref<SelectedDataHandler>(),
                                                /*inPause=*/false, Notify());
        }
    }
}

// The reset skips the death check, and `dead` is read after it, so the state after the reset
// decides. A living combatant is regenerated whatever `revive` says; a dead one only with
// `revive`, and then Regenerate is told to revive it.
void LevelUpBonus::Recover(Ref<Combatant> combatant) {
    combatant->Status()->ResetStatus(/*checkDeath=*/false);
    const bool dead = combatant->Status()->IsDead();
    if (!dead || revive) {
        Qarn::Access()->Combatant()->Regenerate(combatant, /*revive=*/dead);
    }
}

// `onlyPlayer` counts only together with `onlyPlayerGroup`. With both set, the combatant must be
// player-controlled and lead the active group; without an active group the event does not start.
bool LevelUpBonus::EventFor(Ref<Combatant> combatant) {
    if (!onlyPlayerGroup) {
        return true;
    }
    if (!combatant->IsPlayerControlled()) {
        return false;
    }
    if (!onlyPlayer) {
        return true;
    }
    auto group = Qarn::Game()->ActiveGroup();
    return !group.IsNull() && group->Leader() == combatant;
}

}  // namespace QarnFramework
