/*
 * Gives each BaseConditionComponent method a one-statement body that asks Unbuilt::Result for a
 * value of that method's return type and passes a "Class.Method" label. The return type is read
 * from the class declaration through decltype, so the header alone decides it. The bodies touch no
 * fields and do not call one another, so no order of calls is set here.
 */
#include "framework/game/interactions/base_condition_component.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is unevaluated: the compiler only looks up its type, so AutoDestroy
// does not call itself and no component object is needed.
auto QarnFramework::BaseConditionComponent::AutoDestroy()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().AutoDestroy()) {
    // The template argument repeats the trailing return type so that both follow the header. If
    // the declaration said bool, both would become bool with no edit here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().AutoDestroy())>(
        "BaseConditionComponent.AutoDestroy");
}

auto QarnFramework::BaseConditionComponent::CheckAutoDestroy()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckAutoDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckAutoDestroy())>(
        "BaseConditionComponent.CheckAutoDestroy");
}

auto QarnFramework::BaseConditionComponent::CheckConditions()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckConditions()) {
    // The label is plain text that the compiler does not check against the method, so renaming
    // CheckConditions means changing the string by hand as well.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckConditions())>(
        "BaseConditionComponent.CheckConditions");
}

auto QarnFramework::BaseConditionComponent::CheckVariables()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckVariables()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().CheckVariables())>(
        "BaseConditionComponent.CheckVariables");
}

auto QarnFramework::BaseConditionComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().OnFirstFrame())>(
        "BaseConditionComponent.OnFirstFrame");
}

auto QarnFramework::BaseConditionComponent::SetVariables()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().SetVariables()) {
    // A void return type also works in this form, because C++ lets a void function return an
    // expression of type void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().SetVariables())>(
        "BaseConditionComponent.SetVariables");
}

auto QarnFramework::BaseConditionComponent::CancelAutoDestroy()
    -> decltype(std::declval<QarnFramework::BaseConditionComponent&>().CancelAutoDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseConditionComponent&>().CancelAutoDestroy())>(
        "BaseConditionComponent.CancelAutoDestroy");
}
