/*
 * Defines methods of CombatantMultiHUDInstance and CombatantSingleHUDInstance that do no HUD work
 * in their own bodies: they give Unbuilt::Result a return type and a Class.Method label, and
 * return what comes back. The return type is asked of the class declaration through decltype, so a
 * definition follows the header when that type changes. The operand of decltype is not executed,
 * so a method that names itself there does not recurse. No method here calls another or touches a
 * member.
 */
#include "framework/hud/combatant/combatant_hud_instances.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantMultiHUDInstance::CloseAndUnregister()
    -> decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().CloseAndUnregister()) {
    // The label is a plain string that the compiler does not compare with the method name, so a
    // rename has to be carried into it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().CloseAndUnregister())>(
        "CombatantMultiHUDInstance.CloseAndUnregister");
}

auto QarnFramework::CombatantMultiHUDInstance::CloseHUD()
    -> decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().CloseHUD()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().CloseHUD())>(
        "CombatantMultiHUDInstance.CloseHUD");
}

auto QarnFramework::CombatantMultiHUDInstance::OpenHUD()
    -> decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().OpenHUD()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().OpenHUD())>(
        "CombatantMultiHUDInstance.OpenHUD");
}

auto QarnFramework::CombatantMultiHUDInstance::UpdateFromTick()
    -> decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().UpdateFromTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().UpdateFromTick())>(
        "CombatantMultiHUDInstance.UpdateFromTick");
}

auto QarnFramework::CombatantMultiHUDInstance::UpdateHUDObjects()
    -> decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().UpdateHUDObjects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantMultiHUDInstance&>().UpdateHUDObjects())>(
        "CombatantMultiHUDInstance.UpdateHUDObjects");
}

// The multi instance has a method of the same name, so the class prefix in the label is what tells
// the two apart.
auto QarnFramework::CombatantSingleHUDInstance::CloseHUD()
    -> decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().CloseHUD()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().CloseHUD())>(
        "CombatantSingleHUDInstance.CloseHUD");
}

auto QarnFramework::CombatantSingleHUDInstance::IsVisible()
    -> decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().IsVisible()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().IsVisible())>(
        "CombatantSingleHUDInstance.IsVisible");
}

// The body stores neither handle, so the members keep what their default initialisation gives
// them.
QarnFramework::CombatantSingleHUDInstance::CombatantSingleHUDInstance(
    Foundation::Ref<QarnFramework::HUDSetting> a0, Foundation::Ref<QarnFramework::UI::CombatantHUDSetting> a1) {}

// The parameter type is repeated inside declval to form a matching call, so it must change
// together with the parameter list.
auto QarnFramework::CombatantSingleHUDInstance::SetCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSingleHUDInstance&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantSingleHUDInstance.SetCombatant");
}
