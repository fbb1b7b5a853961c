#include "framework/combatants/status/status_change.h"

namespace QarnFramework {

QARN_CLASS(StatusChange, BaseData) {
    QARN_STORED(cancelCasts, blockable, gameEvent, blockedGameEvent, audioSetting, consume, useAttackEffects,
                useDefenceEffects, effect);
}

QARN_CLASS(TargetStatusChange, StatusChange) {
    QARN_STORED(isEnemy, switchUserTarget);
}

}  // namespace QarnFramework
