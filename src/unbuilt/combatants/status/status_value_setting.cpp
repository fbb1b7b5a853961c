/*
 * Answers the text-code, info, content and ID queries of StatusType and StatusValueSetting by
 * passing a fixed label to Unbuilt::Result, typed to the return type of the method concerned.
 * SetData takes another path and forwards its DataObject to BaseLanguageData. No member here calls
 * another or stores anything itself, so these bodies put no constraint on the order of calls.
 */
#include "framework/combatants/status/status_value_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusType&>().GetIconTextCode())>(
        "StatusType.GetIconTextCode");
}

auto QarnFramework::StatusValueSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusValueSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueSetting&>().GetIconTextCode())>(
        "StatusValueSetting.GetIconTextCode");
}

// The combatant a0 helps select the declaration whose return type is used; its value is not read,
// so the result cannot depend on it.
auto QarnFramework::StatusValueSetting::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusValueSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusValueSetting.GetInfo");
}

auto QarnFramework::StatusValueSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::StatusValueSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueSetting&>().GetTypeContent())>(
        "StatusValueSetting.GetTypeContent");
}

auto QarnFramework::StatusValueSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name selects the base version; an unqualified SetData(a0) would call this
    // method again without end.
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::StatusValueSetting::TypeID()
    -> decltype(std::declval<QarnFramework::StatusValueSetting&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueSetting&>().TypeID())>(
        "StatusValueSetting.TypeID");
}
