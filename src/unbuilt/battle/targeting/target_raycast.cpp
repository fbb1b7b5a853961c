/*
 * SetData passes its argument to the base class, and NeedInteraction returns what Unbuilt::Result
 * gives for its label.
 */
#include "framework/battle/targeting/target_raycast.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetRaycast::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TargetRaycast&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Without BaseData:: this would call TargetRaycast::SetData itself and never end.
    BaseData::SetData(a0);
}

auto QarnFramework::TargetRaycast::NeedInteraction() const
    -> decltype(std::declval<const QarnFramework::TargetRaycast&>().NeedInteraction()) {
    // The object in the declval is const to match the method, so the type comes from an overload
    // that a const object can call.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TargetRaycast&>().NeedInteraction())>(
        "TargetRaycast.NeedInteraction");
}
