/*
 * Sends requests for variable handlers and selected data to Unbuilt::Result, for a component and
 * for a setting class. No method calls another, so the component's lookups do not pass through the
 * setting's, and OnFirstFrame prepares nothing in this code that the others read.
 */
#include "framework/values/variables/object_variables.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ObjectVariablesComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().OnFirstFrame())>(
        "ObjectVariablesComponent.OnFirstFrame");
}

// The component says SelectedData where the setting says GetSelectedData; the labels follow each
// class's own spelling.
auto QarnFramework::ObjectVariablesComponent::SelectedData()
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().SelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().SelectedData())>(
        "ObjectVariablesComponent.SelectedData");
}

// decltype writes the call on an object, which is valid for static and non-static members alike,
// so this definition suits either declaration.
auto QarnFramework::ObjectVariableSetting::GetHandler()
    -> decltype(std::declval<QarnFramework::ObjectVariableSetting&>().GetHandler()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariableSetting&>().GetHandler())>(
        "ObjectVariableSetting.GetHandler");
}

auto QarnFramework::ObjectVariableSetting::GetSelectedData()
    -> decltype(std::declval<QarnFramework::ObjectVariableSetting&>().GetSelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariableSetting&>().GetSelectedData())>(
        "ObjectVariableSetting.GetSelectedData");
}

// The world object is not read, so an empty Ref leads to the same request as a filled one.
auto QarnFramework::ObjectVariablesComponent::GetInChildren(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().GetInChildren(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().GetInChildren(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ObjectVariablesComponent.GetInChildren");
}

// Does not search through GetInChildren first, so a change to that method's lookup would not carry
// over to this one.
auto QarnFramework::ObjectVariablesComponent::GetSelectedDataInChildren(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().GetSelectedDataInChildren(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().GetSelectedDataInChildren(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ObjectVariablesComponent.GetSelectedDataInChildren");
}
