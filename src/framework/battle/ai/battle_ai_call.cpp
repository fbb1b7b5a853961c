#include "framework/battle/ai/battle_ai_call.h"

namespace QarnFramework {

QARN_CLASS(BattleAICall, Managed) {
    QARN_HOLDS(user, allies, enemies, foundTargets, localVariables, selectedData);
}

}  // namespace QarnFramework
