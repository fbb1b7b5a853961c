/*
 * Routes the decision time query for a combatant to Unbuilt::Result, taking the result type from
 * the class declaration and leaving the combatant itself unread.
 */
#include "framework/battle/ai/ai_decision_time.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AIDecisionTime::GetTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AIDecisionTime&>().GetTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIDecisionTime&>().GetTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AIDecisionTime.GetTime");
}
