/*
 * Defines the CombatantHUDWrapper methods for clicks, drops, ticks, content, copies, tooltips and
 * display callbacks. Control takes the same route in each method: decltype recovers the declared
 * return type, and Unbuilt::Result is called with that type and the method's label. Arguments
 * serve only to match the signature and are not forwarded. The constructor and the methods share
 * no state here, so the definitions impose no order of calls.
 */
#include "framework/hud/combatant/combatant_hud_wrapper.h"

#include "unbuilt/unbuilt.h"

// The types inside declval mirror the parameters one by one, including the reference on the bool.
// HUDStatus and HUDText have a CheckClick too, but theirs takes a Combatant in front of these
// three arguments.
auto QarnFramework::CombatantHUDWrapper::CheckClick(Engine::Vector2 a0, float a1, bool& a2)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckClick(std::declval<Engine::Vector2>(),
                                                                               std::declval<float>(),
                                                                               std::declval<bool&>())) {
    // a2 is not assigned in this body, so the caller's flag holds the same value after the call as
    // before it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>()))>(
        "CombatantHUDWrapper.CheckClick");
}

// The order is handle first, position second, unlike CheckClick, where the position comes first.
auto QarnFramework::CombatantHUDWrapper::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>()))>(
        "CombatantHUDWrapper.CheckDrop");
}

auto QarnFramework::CombatantHUDWrapper::CheckTickUpdate()
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckTickUpdate()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CheckTickUpdate())>(
        "CombatantHUDWrapper.CheckTickUpdate");
}

// a1 and a2 are both bool, so swapping them at a call site compiles without complaint. a3 is a
// non-const reference, so a caller has to pass a named Rect, not a temporary.
auto QarnFramework::CombatantHUDWrapper::CreateHUDContent(Foundation::Ref<QarnFramework::GUIBox> a0, bool a1, bool a2,
                                                          Engine::Rect& a3)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CreateHUDContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Engine::Rect&>())) {
    // The Rect behind a3 is left as the caller set it, because the body neither writes it nor
    // passes it on.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().CreateHUDContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Engine::Rect&>()))>("CombatantHUDWrapper.CreateHUDContent");
}

// The body does not read this object, so the result is not built from the combatant or status list
// given to the constructor.
auto QarnFramework::CombatantHUDWrapper::GetCopy()
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().GetCopy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().GetCopy())>(
        "CombatantHUDWrapper.GetCopy");
}

auto QarnFramework::CombatantHUDWrapper::GetTooltip(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().GetTooltip(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().GetTooltip(
        std::declval<Engine::Vector2>()))>("CombatantHUDWrapper.GetTooltip");
}

// The callback is neither stored nor invoked in this body. UnregisterDisplayUpdate takes the same
// callback type, so a change to one signature normally belongs in both.
auto QarnFramework::CombatantHUDWrapper::RegisterDisplayUpdate(Foundation::Callback<void()> a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().RegisterDisplayUpdate(
        std::declval<Foundation::Callback<void()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().RegisterDisplayUpdate(
        std::declval<Foundation::Callback<void()>>()))>("CombatantHUDWrapper.RegisterDisplayUpdate");
}

auto QarnFramework::CombatantHUDWrapper::UnregisterDisplayUpdate(Foundation::Callback<void()> a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().UnregisterDisplayUpdate(
        std::declval<Foundation::Callback<void()>>())) {
    // Registering and unregistering differ here only in the method named in decltype and in the
    // label, so a copied body must have both replaced.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDWrapper&>().UnregisterDisplayUpdate(
        std::declval<Foundation::Callback<void()>>()))>("CombatantHUDWrapper.UnregisterDisplayUpdate");
}

// The status list comes in by const reference and no copy is made in the body, so this constructor
// does not extend the life of the caller's list.
QarnFramework::CombatantHUDWrapper::CombatantHUDWrapper(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::HUDStatus>> const& a1,
    bool a2) {}
