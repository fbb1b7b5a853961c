/*
 * Number, string and vector event values take in their data the same way: each SetData passes its
 * data object unchanged to BaseData::SetData.
 */
#include "framework/events/values/event_values.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventNumber::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventNumber&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Writing BaseData:: in front switches off virtual dispatch, so the call cannot come back to
    // this method through an override.
    BaseData::SetData(a0);
}

auto QarnFramework::EventString::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventString&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::EventVector3::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventVector3&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
