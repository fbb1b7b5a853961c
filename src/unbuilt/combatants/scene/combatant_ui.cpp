/*
 * The CombatantUI methods here each return the outcome of Unbuilt::Result for their own return
 * type and label, and the constructor has an empty body. The Fire methods are independent: none
 * triggers another, and neither SetPortraitIndex nor Tick calls them, so any before, after or
 * changed sequence is up to the caller.
 */
#include "framework/combatants/scene/combatant_ui.h"

#include "unbuilt/unbuilt.h"

// a0 takes part in overload resolution through declval<int>() but isn't used as an index here, so
// negative and large values follow the same path.
auto QarnFramework::CombatantUI::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::CombatantUI&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().GetPortrait(std::declval<int>()))>(
        "CombatantUI.GetPortrait");
}

// With no initialiser list, bases and members get their default initialisation, and a0 is not kept
// by this constructor.
QarnFramework::CombatantUI::CombatantUI(Foundation::Ref<QarnFramework::Combatant> a0) {}

auto QarnFramework::CombatantUI::FireAfterTargetChange()
    -> decltype(std::declval<QarnFramework::CombatantUI&>().FireAfterTargetChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().FireAfterTargetChange())>(
        "CombatantUI.FireAfterTargetChange");
}

auto QarnFramework::CombatantUI::FireBeforeTargetChange()
    -> decltype(std::declval<QarnFramework::CombatantUI&>().FireBeforeTargetChange()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().FireBeforeTargetChange())>(
        "CombatantUI.FireBeforeTargetChange");
}

auto QarnFramework::CombatantUI::FireChanged() -> decltype(std::declval<QarnFramework::CombatantUI&>().FireChanged()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().FireChanged())>(
        "CombatantUI.FireChanged");
}

// Doesn't write an index that GetPortrait reads; the two methods share no state in these bodies.
auto QarnFramework::CombatantUI::SetPortraitIndex(int a0)
    -> decltype(std::declval<QarnFramework::CombatantUI&>().SetPortraitIndex(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().SetPortraitIndex(std::declval<int>()))>(
        "CombatantUI.SetPortraitIndex");
}

auto QarnFramework::CombatantUI::Tick() -> decltype(std::declval<QarnFramework::CombatantUI&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().Tick())>("CombatantUI.Tick");
}

// Both operands follow the parameter order, settings first and flag second. True and false take
// the same path through this body.
auto QarnFramework::CombatantUI::StartFade(Foundation::Ref<QarnFramework::FadeColorSettings> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantUI&>().StartFade(
        std::declval<Foundation::Ref<QarnFramework::FadeColorSettings>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantUI&>().StartFade(
        std::declval<Foundation::Ref<QarnFramework::FadeColorSettings>>(), std::declval<bool>()))>(
        "CombatantUI.StartFade");
}
