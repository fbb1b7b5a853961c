#include "framework/battle/move_ai/move_ai_component.h"

namespace QarnFramework {

QARN_CLASS(MoveAIComponent, Component) {
    QARN_HOLDS(combatant, settings, idleMoveEvent, targetObject, targetCombatant, detectableCombatants, detectedTargets,
               followLeaderCombatant, protectedCombatant, detectedPOIs, pointOfInterest, visitedPOIs, revisitPOIs,
               lastTarget, lastCombatant, mover, speed, actionUseRange);
}

}  // namespace QarnFramework
