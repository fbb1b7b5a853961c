/*
 * Gives the box component methods their results through Unbuilt::Result, keyed by return type and
 * by a "GUIBoxComponent.Method" label. The methods neither call one another nor change the
 * component, so the two ToPool steps and UpdateBox have no order to keep among themselves here.
 */
#include "framework/gui/retained/gui_box_component.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxComponent::AddModel(Foundation::Ref<Engine::WorldObject> a0,
                                              Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().AddModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // Both handles have the same type, so swapping a0 and a1 at a call site compiles without
    // complaint.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().AddModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "GUIBoxComponent.AddModel");
}

auto QarnFramework::GUIBoxComponent::SetContentUpdated(bool a0)
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().SetContentUpdated(std::declval<bool>())) {
    // The label is a plain literal that the compiler does not check against the method name, so a
    // rename has to update it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().SetContentUpdated(
        std::declval<bool>()))>("GUIBoxComponent.SetContentUpdated");
}

auto QarnFramework::GUIBoxComponent::SetNameBox(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().SetNameBox(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().SetNameBox(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("GUIBoxComponent.SetNameBox");
}

auto QarnFramework::GUIBoxComponent::ToPoolRecalculate()
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().ToPoolRecalculate()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().ToPoolRecalculate())>(
        "GUIBoxComponent.ToPoolRecalculate");
}

// Independent of ToPoolRecalculate: calling one does not trigger the other.
auto QarnFramework::GUIBoxComponent::ToPoolUnregister()
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().ToPoolUnregister()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().ToPoolUnregister())>(
        "GUIBoxComponent.ToPoolUnregister");
}

auto QarnFramework::GUIBoxComponent::UpdateBox()
    -> decltype(std::declval<QarnFramework::GUIBoxComponent&>().UpdateBox()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxComponent&>().UpdateBox())>(
        "GUIBoxComponent.UpdateBox");
}
