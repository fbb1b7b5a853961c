#include "framework/battle/turns/combatant_actions.h"

namespace QarnFramework {

QARN_CLASS(CombatantActions, Managed) {
    QARN_HOLDS(owner, actionQueue, nextAction, castingAction, actionCombos, actionStateChangedHandler,
               choosingStateChangedHandler, nextActionChangedHandler, castingStateChangedHandler,
               castingTimeChangedHandler);
}

}  // namespace QarnFramework
