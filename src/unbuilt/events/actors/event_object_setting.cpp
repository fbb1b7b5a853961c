/*
 * Passes object setting data straight on to BaseData.
 */
#include "framework/events/actors/event_object_setting.h"

#include "unbuilt/unbuilt.h"

// There is no return statement, so this fits only a void SetData; the qualified call also avoids
// recursion.
auto QarnFramework::EventObjectSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::EventObjectSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
