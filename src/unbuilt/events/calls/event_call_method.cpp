/*
 * Forwards the DataObject of an EventCallParameter to BaseData::SetData, qualified so that the
 * call cannot recurse.
 */
#include "framework/events/calls/event_call_method.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventCallParameter::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventCallParameter&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
