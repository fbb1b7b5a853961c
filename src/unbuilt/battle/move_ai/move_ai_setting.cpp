/*
 * Passes the data of IdleBehaviour and MoveAISetting to two different bases, and answers
 * MoveAISetting's mover and detection calls through Unbuilt::Result.
 */
#include "framework/battle/move_ai/move_ai_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::IdleBehaviour::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::IdleBehaviour&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::MoveAISetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveAISetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // MoveAISetting goes through BaseIndexData, whereas IdleBehaviour calls BaseData; naming
    // BaseData here instead would bypass whatever BaseIndexData::SetData does.
    BaseIndexData::SetData(a0);
}

// Does not read anything that SetData was given, so the order of the two calls makes no difference
// to this body.
auto QarnFramework::MoveAISetting::AddAIMover(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::MoveAISetting&>().AddAIMover(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAISetting&>().AddAIMover(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAISetting.AddAIMover");
}

// Does not go through MoveDetection::DetectedCombatant, although both take two combatants; a
// change to one leaves the other as it is.
auto QarnFramework::MoveAISetting::Detect(Foundation::Ref<QarnFramework::Combatant> a0,
                                          Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveAISetting&>().Detect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAISetting&>().Detect(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAISetting.Detect");
}
