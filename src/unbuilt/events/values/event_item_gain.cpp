/*
 * SetData forwards its data object to BaseData::SetData and adds no step of its own.
 */
#include "framework/events/values/event_item_gain.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventItemGain::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventItemGain&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
