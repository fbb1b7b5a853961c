/*
 * Sends the data of three movement-check types up to BaseData and answers DetectedCombatant
 * through Unbuilt::Result. The types do not refer to one another here, and DetectedCombatant reads
 * nothing that SetData was given.
 */
#include "framework/battle/move_ai/move_detection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MoveAITargetPositionCheck::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveAITargetPositionCheck&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::MoveCondition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveCondition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The data object goes on as received, so a null or empty one is left to BaseData::SetData to
    // deal with.
    BaseData::SetData(a0);
}

auto QarnFramework::MoveDetection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveDetection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The parameter types do not say which combatant detects and which is detected, and swapping the
// arguments still compiles.
auto QarnFramework::MoveDetection::DetectedCombatant(Foundation::Ref<QarnFramework::Combatant> a0,
                                                     Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveDetection&>().DetectedCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveDetection&>().DetectedCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveDetection.DetectedCombatant");
}
