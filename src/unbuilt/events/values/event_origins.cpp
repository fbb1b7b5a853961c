/*
 * Splits its work two ways: both GetInfoText methods return what Unbuilt::Result yields for their
 * return type and label, while EventVariableOrigin::SetData hands its data object to the base
 * version.
 */
#include "framework/events/values/event_origins.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventSelectedData::GetInfoText()
    -> decltype(std::declval<QarnFramework::EventSelectedData&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventSelectedData&>().GetInfoText())>(
        "EventSelectedData.GetInfoText");
}

auto QarnFramework::EventSelectedDataOrigin::GetInfoText()
    -> decltype(std::declval<QarnFramework::EventSelectedDataOrigin&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventSelectedDataOrigin&>().GetInfoText())>(
        "EventSelectedDataOrigin.GetInfoText");
}

auto QarnFramework::EventVariableOrigin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventVariableOrigin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name calls the base version directly. A bare SetData(a0) would call this same
    // method again without end.
    BaseData::SetData(a0);
}
