#include "framework/values/variables/object_variables.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ObjectVariablesComponent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().OnFirstFrame())>(
        "ObjectVariablesComponent.OnFirstFrame");
}

auto QarnFramework::ObjectVariablesComponent::SelectedData()
    -> decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().SelectedData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ObjectVariablesComponent&>().SelectedData())>(
        "ObjectVariablesComponent.SelectedData");
}
