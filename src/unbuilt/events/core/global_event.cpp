/*
 * GlobalEvent's data loading goes to its base class, while EventEnded, Call and Tick each go to
 * Unbuilt::Result with their return type and label.
 */
#include "framework/events/core/global_event.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GlobalEvent::EventEnded() -> decltype(std::declval<QarnFramework::GlobalEvent&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GlobalEvent&>().EventEnded())>(
        "GlobalEvent.EventEnded");
}

auto QarnFramework::GlobalEvent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GlobalEvent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name calls the BaseIndexData version directly, without virtual dispatch, so
    // this cannot loop back into itself. GlobalEvent adds no step of its own: a0 is passed on
    // unchecked, and handling a null or incomplete object is left to the base.
    BaseIndexData::SetData(a0);
}

auto QarnFramework::GlobalEvent::Call(Foundation::Ref<Foundation::Managed> a0)
    -> decltype(std::declval<QarnFramework::GlobalEvent&>().Call(
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GlobalEvent&>().Call(
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("GlobalEvent.Call");
}

// The float is not accumulated or compared here, so Tick(0.0f) and Tick(0.5f) act alike.
auto QarnFramework::GlobalEvent::Tick(float a0)
    -> decltype(std::declval<QarnFramework::GlobalEvent&>().Tick(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GlobalEvent&>().Tick(std::declval<float>()))>(
        "GlobalEvent.Tick");
}
