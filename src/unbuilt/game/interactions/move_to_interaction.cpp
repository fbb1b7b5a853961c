/*
 * Pairs a component whose OnFrame returns Unbuilt::Result with a settings class that hands its
 * data to BaseData.
 */
#include "framework/game/interactions/move_to_interaction.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MoveToInteractionComponent::OnFrame()
    -> decltype(std::declval<QarnFramework::MoveToInteractionComponent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveToInteractionComponent&>().OnFrame())>(
        "MoveToInteractionComponent.OnFrame");
}

auto QarnFramework::MoveToInteractionSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveToInteractionSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // No fields of this class are read from a0 here; handling of the data is left to BaseData. New
    // fields would need their own reads next to this call.
    BaseData::SetData(a0);
}
