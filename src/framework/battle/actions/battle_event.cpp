#include "framework/battle/actions/battle_event.h"

namespace QarnFramework {

QARN_CLASS(BattleEvent, BaseBattleEvent) {
    QARN_HOLDS(battleAction);
    QARN_STORED(clearFoundObjects, resetCam, resetLook, calcNeeded, autoDamageDealers, allowDeadUser, ignoreCamBlock,
                noBlockChance);
}

}  // namespace QarnFramework
