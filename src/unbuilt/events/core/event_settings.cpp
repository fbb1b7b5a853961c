/*
 * Answers KeyEventSetting::StartEvent and EventStartObject::CheckObject, each through one
 * Unbuilt::Result call with the declared return type and a label. The two do not call each other.
 */
#include "framework/events/core/event_settings.h"

#include "unbuilt/unbuilt.h"

// a0 and a1 have the same type, so swapping them compiles without a warning. The body passes none
// of its five arguments on and does not invoke a4, so a caller must not count on that callback
// having run when StartEvent returns.
auto QarnFramework::KeyEventSetting::StartEvent(Foundation::Ref<Foundation::Managed> a0,
                                                Foundation::Ref<Foundation::Managed> a1,
                                                Foundation::Ref<QarnFramework::SelectedDataHandler> a2,
                                                Foundation::Ref<QarnFramework::VariableHandler> a3,
                                                Foundation::Callback<void()> a4)
    -> decltype(std::declval<QarnFramework::KeyEventSetting&>().StartEvent(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KeyEventSetting&>().StartEvent(
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Callback<void()>>()))>("KeyEventSetting.StartEvent");
}

// The object is not tested for being empty here: an empty Ref and a valid one reach the same
// Result call.
auto QarnFramework::EventStartObject::CheckObject(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::EventStartObject&>().CheckObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventStartObject&>().CheckObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("EventStartObject.CheckObject");
}
