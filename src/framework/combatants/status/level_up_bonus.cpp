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

void LevelUpBonus::Recover(Ref<Combatant> combatant) {
    combatant->Status()->ResetStatus(/*checkDeath=*/false);
    const bool dead = combatant->Status()->IsDead();
    if (!dead || revive) {
        Qarn::Access()->Combatant()->Regenerate(combatant, /*revive=*/dead);
    }
}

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
