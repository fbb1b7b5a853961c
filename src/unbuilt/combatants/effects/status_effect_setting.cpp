#include "framework/combatants/effects/status_effect_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusEffectSetting::GetDescription()
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetDescription())>(
        "StatusEffectSetting.GetDescription");
}

auto QarnFramework::StatusEffectSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetIconTextCode())>(
        "StatusEffectSetting.GetIconTextCode");
}

auto QarnFramework::StatusEffectSetting::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectSetting.GetInfo");
}

auto QarnFramework::StatusEffectSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().GetTypeContent())>(
        "StatusEffectSetting.GetTypeContent");
}

auto QarnFramework::StatusEffectSetting::OnStatusChanged(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().OnStatusChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().OnStatusChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectSetting.OnStatusChanged");
}

auto QarnFramework::StatusEffectSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::StatusEffectSetting::TypeID()
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().TypeID())>(
        "StatusEffectSetting.TypeID");
}

auto QarnFramework::StatusEffectType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusEffectType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectType&>().GetIconTextCode())>(
        "StatusEffectType.GetIconTextCode");
}

auto QarnFramework::StatusEffectSetting::CheckAuto(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffectSetting&>().CheckAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffectSetting&>().CheckAuto(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffectSetting.CheckAuto");
}
