#include "framework/combatants/core/combatant_event_settings.h"

namespace QarnFramework {

QARN_CLASS(FactionEventSetting, BaseData) {
    QARN_STORED(playerEvent, allyEvent, enemyEvent);
}

QARN_CLASS(CombatantEventSettings, BaseData) {
    QARN_STORED(ownInitEvents, initEvents, ownSpawnEvents, spawnEvents, ownTurnStartEvents, turnStartEvents,
                ownTurnEndEvents, turnEndEvents, replaceCustomEvents, customEvents, replaceSVChangeEvents,
                svChangeEvent);
}

}  // namespace QarnFramework
