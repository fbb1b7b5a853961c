/*
 * Tests whether a drawn chance falls within the range of one exit of a fork, and describes that
 * range as text.
 */
#include "framework/battle/ai/ai_next_node.h"

#include "framework/battle/ai/ai_values.h"

namespace QarnFramework {

QARN_CLASS(ChanceAINextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
    QARN_MEANS(minimum, "The lowest draw that takes this way.");
    QARN_MEANS(maximum, "The highest draw that takes this way.");
    QARN_MEANS(next, "The step the walk goes on to when the draw falls between `minimum` and `maximum`.");
}

QARN_CLASS(CheckVariableAINextNode, CheckVariableBase) {
    QARN_STORED(next);
    QARN_MEANS(next, "The step the AI goes on to when this check is the first that passes.");
}

bool ChanceAINextNode::Contains(Ref<BattleAICall> call, float chance, Ref<Combatant> user, Ref<Combatant> target) {
    // Both ends belong to the range, so a draw of exactly 50 fits 0 to 50 as well as 50 to 100. A
    // minimum above the maximum matches no draw.
    return minimum->GetValue(call, user, target) <= chance && maximum->GetValue(call, user, target) >= chance;
}

std::string ChanceAINextNode::GetInfoText() {
    return minimum->GetInfoText() + " - " + maximum->GetInfoText();
}

}  // namespace QarnFramework
