/*
 * Gives the combatant HUD content its lifecycle, drawing, input and change registration methods,
 * which return Unbuilt::Result for their declared return type and a "CombatantHUDContent.Method"
 * label. No member is read or written and no method calls another, so Init leaves nothing behind
 * for the later calls and no order is enforced here. The GUIBox passed to Init is likewise not
 * kept.
 */
#include "framework/hud/combatant/combatant_hud_content.h"

#include "unbuilt/unbuilt.h"

// a2 and a3 are non-const references through which results could travel back, but neither is
// written here. A caller should initialize both bools before the call, or it will read
// indeterminate values afterwards.
auto QarnFramework::CombatantHUDContent::CheckClick(Engine::Vector2 a0, float a1, bool& a2, bool& a3)
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>())) {
    // The bool& entries keep the arguments lvalues; with plain bool, declval would give rvalues
    // that cannot bind to a2 and a3.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>()))>(
        "CombatantHUDContent.CheckClick");
}

// The audio type a2 is also a non-const reference and keeps the value the caller gave it.
auto QarnFramework::CombatantHUDContent::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1,
                                                   QarnFramework::GUIBoxAudioType& a2)
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>()))>("CombatantHUDContent.CheckDrop");
}

// Does not call UnregisterChanges, so clearing and unregistering remain separate steps for the
// caller.
auto QarnFramework::CombatantHUDContent::Clear()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().Clear())>(
        "CombatantHUDContent.Clear");
}

auto QarnFramework::CombatantHUDContent::Closed()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().Closed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().Closed())>(
        "CombatantHUDContent.Closed");
}

// Separate from ShowWindow: neither method leads to the other.
auto QarnFramework::CombatantHUDContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().CreateNewUI())>(
        "CombatantHUDContent.CreateNewUI");
}

auto QarnFramework::CombatantHUDContent::GetDragOnPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().GetDragOnPosition(
        std::declval<Engine::Vector2>())) {
    // The position is passed by value as a Vector2, the same type GetTooltip takes, so the label
    // has to name the right query.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().GetDragOnPosition(
        std::declval<Engine::Vector2>()))>("CombatantHUDContent.GetDragOnPosition");
}

auto QarnFramework::CombatantHUDContent::GetTooltip(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().GetTooltip(std::declval<Engine::Vector2>())) {
    // Whatever type GetTooltip is declared to return is passed to Unbuilt::Result, so no return
    // type needs to be written out here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().GetTooltip(
        std::declval<Engine::Vector2>()))>("CombatantHUDContent.GetTooltip");
}

auto QarnFramework::CombatantHUDContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("CombatantHUDContent.Init");
}

// Keeps no record that it ran, so a second call behaves just as the first does here, and
// UnregisterChanges cannot tell whether it came before.
auto QarnFramework::CombatantHUDContent::RegisterChanges()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().RegisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().RegisterChanges())>(
        "CombatantHUDContent.RegisterChanges");
}

auto QarnFramework::CombatantHUDContent::ShowAfter()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowAfter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowAfter())>(
        "CombatantHUDContent.ShowAfter");
}

// Not linked to ShowAfter or ShowWindow here; a caller that wants all three has to call them
// itself.
auto QarnFramework::CombatantHUDContent::ShowBefore()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowBefore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowBefore())>(
        "CombatantHUDContent.ShowBefore");
}

auto QarnFramework::CombatantHUDContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().ShowWindow())>(
        "CombatantHUDContent.ShowWindow");
}

auto QarnFramework::CombatantHUDContent::Tick()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().Tick()) {
    // The inner Tick() is only examined for its type, so there is no recursion.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().Tick())>(
        "CombatantHUDContent.Tick");
}

auto QarnFramework::CombatantHUDContent::UnregisterChanges()
    -> decltype(std::declval<QarnFramework::CombatantHUDContent&>().UnregisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantHUDContent&>().UnregisterChanges())>(
        "CombatantHUDContent.UnregisterChanges");
}
