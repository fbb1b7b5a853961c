/*
 * Passes the DataObject given to EventAudio, EventModel or Waypoint on to BaseData::SetData, with
 * no work of its own before or after that call.
 */
#include "framework/events/actors/event_slots.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventAudio::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventAudio&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: prefix is needed: a plain SetData(a0) would pick this same method again and
    // recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::EventModel::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventModel&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::Waypoint::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Waypoint&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
