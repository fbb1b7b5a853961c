#include "framework/battle/move_ai/move_ai_zones.h"

namespace QarnFramework {

QARN_CLASS(MoveAIArea, BaseColliderZone) {
    QARN_STORED(allowMoveAI, usedInField, usedInBattle);
}

QARN_CLASS(NoRandomPatrol, BaseColliderZone) {}

}  // namespace QarnFramework
