/*
 * Routes a combatant setting's getters and status registration to Unbuilt::Result, while SetData
 * goes to the base class. Each routed method gives its own return type as the template argument
 * and a "Class.Method" label as the call argument. The bodies touch no fields directly and do not
 * call one another, so they set no call order among themselves.
 */
#include "framework/combatants/core/combatant_setting.h"

#include "unbuilt/unbuilt.h"

// Members start with their default initializers or default constructors. Because this constructor
// is user-provided, even CombatantSetting{} does not zero the object first, so a plain int without
// an initializer would be indeterminate.
QarnFramework::CombatantSetting::CombatantSetting() {}

auto QarnFramework::CombatantSetting::GetDescription()
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().GetDescription()) {
    // The call inside decltype is an unevaluated operand: it yields the return type declared in
    // the header and never recurses into GetDescription.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().GetDescription())>(
        "CombatantSetting.GetDescription");
}

auto QarnFramework::CombatantSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().GetIconTextCode())>(
        "CombatantSetting.GetIconTextCode");
}

auto QarnFramework::CombatantSetting::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantSetting.GetInfo");
}

auto QarnFramework::CombatantSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().GetTypeContent())>(
        "CombatantSetting.GetTypeContent");
}

auto QarnFramework::CombatantSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // With no return statement here, the header must keep SetData's return type void.
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::CombatantSetting::TypeID() -> decltype(std::declval<QarnFramework::CombatantSetting&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().TypeID())>(
        "CombatantSetting.TypeID");
}

auto QarnFramework::CombatantSetting::ModelRegisterStatusChanges(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                 Foundation::Ref<QarnFramework::IStatusChanged> a1)
    -> decltype(std::declval<QarnFramework::CombatantSetting&>().ModelRegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>())) {
    // Both references must appear in parameter order here and in the trailing return type, or the
    // lookup fails to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSetting&>().ModelRegisterStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IStatusChanged>>()))>(
        "CombatantSetting.ModelRegisterStatusChanges");
}
