#include "framework/battle/ai/combatant_ai.h"

namespace QarnFramework {

QARN_CLASS(CombatantAI, Managed) {
    QARN_HOLDS(owner, aiBehaviourSlot, aiRulesetSlot, realTimeCounterTarget, changed, simpleChanged);
}

}  // namespace QarnFramework
