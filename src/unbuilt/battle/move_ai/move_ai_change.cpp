/*
 * Answers MoveAIChange::Change through Unbuilt::Result, passing the declared return type and the
 * method's name; the combatant is not passed on.
 */
#include "framework/battle/move_ai/move_ai_change.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MoveAIChange::Change(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::MoveAIChange&>().Change(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIChange&>().Change(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAIChange.Change");
}
