/*
 * Mixes two kinds of method: the SetData calls hand their DataObject on to a base class, while the
 * GetInfoText calls go to Unbuilt::Result with a type and a label.
 */
#include "framework/battle/ai/ai_values.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AIFloat::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIFloat&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier is essential. It picks the base version without virtual dispatch,
    // whereas a bare SetData(a0) would find this method again and recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::AISelectedData::GetInfoText()
    -> decltype(std::declval<QarnFramework::AISelectedData&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AISelectedData&>().GetInfoText())>(
        "AISelectedData.GetInfoText");
}

auto QarnFramework::AISelectedDataOrigin::GetInfoText()
    -> decltype(std::declval<QarnFramework::AISelectedDataOrigin&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AISelectedDataOrigin&>().GetInfoText())>(
        "AISelectedDataOrigin.GetInfoText");
}

auto QarnFramework::AIVariableOrigin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIVariableOrigin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Runs the AICombatantSource version on the same handle and adds no step for this class. There
    // is no return statement, which fits a void return type.
    AICombatantSource::SetData(a0);
}
