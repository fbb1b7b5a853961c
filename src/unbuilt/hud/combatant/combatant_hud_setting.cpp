/*
 * Defines the CombatantHUDSetting methods, which follow two paths. SetData passes its DataObject
 * to BaseHUDSetting::SetData, while the others return Unbuilt::Result for their own declared
 * return type and label. The check methods are const and take their return type through a const
 * object, the rest through a non-const one. There is no order of calls between them, since none
 * calls another or reads a member.
 */
#include "framework/hud/combatant/combatant_hud_setting.h"

#include "unbuilt/unbuilt.h"

// declval stands in for a HUDSetting handle without constructing one, so finding the return type
// needs no real object and has no side effect.
auto QarnFramework::UI::CombatantHUDSetting::CreateContent(Foundation::Ref<QarnFramework::HUDSetting> a0)
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().CreateContent(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>()))>("CombatantHUDSetting.CreateContent");
}

// BaseHUDSetting defines a method with the same name and parameter, labelled
// "BaseHUDSetting.CreateInstance", so the label shows which of the two definitions was reached.
auto QarnFramework::UI::CombatantHUDSetting::CreateInstance(Foundation::Ref<QarnFramework::HUDSetting> a0)
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().CreateInstance(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().CreateInstance(
        std::declval<Foundation::Ref<QarnFramework::HUDSetting>>()))>("CombatantHUDSetting.CreateInstance");
}

auto QarnFramework::UI::CombatantHUDSetting::GetLayout()
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().GetLayout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().GetLayout())>(
        "CombatantHUDSetting.GetLayout");
}

auto QarnFramework::UI::CombatantHUDSetting::GetTitle(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("CombatantHUDSetting.GetTitle");
}

// The HUDInstance argument is part of the signature that decltype matches; the body does not read
// it, so the result does not depend on which instance is passed.
auto QarnFramework::UI::CombatantHUDSetting::IsVisible(Foundation::Ref<QarnFramework::HUDInstance> a0)
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().IsVisible(
        std::declval<Foundation::Ref<QarnFramework::HUDInstance>>()))>("CombatantHUDSetting.IsVisible");
}

auto QarnFramework::UI::CombatantHUDSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UI::CombatantHUDSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The class qualifier is needed: a plain SetData(a0) would find this method first and call
    // itself without end. It also bypasses virtual dispatch, so the base version runs whatever the
    // dynamic type is.
    BaseHUDSetting::SetData(a0);
}

// The trailing const must stay in step with the const inside declval. If the header lost its
// const, the call on a const object would no longer compile, and neither would this definition
// match a declaration.
auto QarnFramework::UI::CombatantHUDSetting::CheckFaction(int a0) const
    -> decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckFaction(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckFaction(
        std::declval<int>()))>("CombatantHUDSetting.CheckFaction");
}

auto QarnFramework::UI::CombatantHUDSetting::CheckCombatant(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantHUDSetting.CheckCombatant");
}

// The second parameter is a non-const reference, so declval must name bool& as well:
// declval<bool>() yields an rvalue, which cannot bind to it, and the return type could not be
// worked out.
auto QarnFramework::UI::CombatantHUDSetting::CheckPlayerRangeStatus(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                    bool& a1) const
    -> decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckPlayerRangeStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool&>())) {
    // Neither the combatant nor a1 is handed on, so a1 keeps the value the caller gave it. Callers
    // must initialise the flag before the call if they read it afterwards.
    return Unbuilt::Result<
        decltype(std::declval<const QarnFramework::UI::CombatantHUDSetting&>().CheckPlayerRangeStatus(
            std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool&>()))>(
        "CombatantHUDSetting.CheckPlayerRangeStatus");
}
