#include "framework/battle/turns/battle_action_handler.h"

namespace QarnFramework {

QARN_CLASS(BattleActionHandler, Managed) {
    QARN_HOLDS(actionList, activeActions, castingActions, specialActions);
}

}  // namespace QarnFramework
