/*
 * Defines the HUDInstance methods for opening, closing, ticking, visibility and building HUD
 * objects. OnConstructed passes control to Managed::OnConstructed; the others return
 * Unbuilt::Result with the return type of their declaration and a label. None of them calls
 * another, so opening does not update objects and a tick does not check visibility in this code.
 */
#include "framework/hud/core/hud_instance.h"

#include "unbuilt/unbuilt.h"

// CombatantMultiHUDInstance defines a method of this name under its own label, so a label starting
// with "HUDInstance." identifies this definition.
auto QarnFramework::HUDInstance::CloseAndUnregister()
    -> decltype(std::declval<QarnFramework::HUDInstance&>().CloseAndUnregister()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().CloseAndUnregister())>(
        "HUDInstance.CloseAndUnregister");
}

// decltype of a call gives the declared type exactly, references included, so a change from a
// value to a reference in the header carries through here.
auto QarnFramework::HUDInstance::CloseHUD() -> decltype(std::declval<QarnFramework::HUDInstance&>().CloseHUD()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().CloseHUD())>("HUDInstance.CloseHUD");
}

auto QarnFramework::HUDInstance::CreateBox() -> decltype(std::declval<QarnFramework::HUDInstance&>().CreateBox()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().CreateBox())>("HUDInstance.CreateBox");
}

// The handle type inside declval has to match the parameter, or decltype could select another
// overload or fail to compile.
auto QarnFramework::HUDInstance::GetTitle(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::HUDInstance&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().GetTitle(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("HUDInstance.GetTitle");
}

auto QarnFramework::HUDInstance::IsVisible() -> decltype(std::declval<QarnFramework::HUDInstance&>().IsVisible()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().IsVisible())>("HUDInstance.IsVisible");
}

auto QarnFramework::HUDInstance::OnConstructed()
    -> decltype(std::declval<QarnFramework::HUDInstance&>().OnConstructed()) {
    // The explicit Managed qualifier keeps the call from coming back to this method, which would
    // recurse without end. Any step added here has to be placed deliberately before or after the
    // base hook.
    Managed::OnConstructed();
}

auto QarnFramework::HUDInstance::OpenHUD() -> decltype(std::declval<QarnFramework::HUDInstance&>().OpenHUD()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().OpenHUD())>("HUDInstance.OpenHUD");
}

// Takes the object as a handle and the vector by value, so the caller's own vector cannot be
// changed through this call.
auto QarnFramework::HUDInstance::SetTargetObject(Foundation::Ref<Engine::WorldObject> a0, Engine::Vector3 a1)
    -> decltype(std::declval<QarnFramework::HUDInstance&>().SetTargetObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().SetTargetObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3>()))>(
        "HUDInstance.SetTargetObject");
}

// Reads no clock and no member in its body, so repeated calls leave no trace in this object from
// here.
auto QarnFramework::HUDInstance::Tick() -> decltype(std::declval<QarnFramework::HUDInstance&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().Tick())>("HUDInstance.Tick");
}

auto QarnFramework::HUDInstance::UpdateHUDObjects()
    -> decltype(std::declval<QarnFramework::HUDInstance&>().UpdateHUDObjects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDInstance&>().UpdateHUDObjects())>(
        "HUDInstance.UpdateHUDObjects");
}
