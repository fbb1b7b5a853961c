/*
 * Loads a world object highlight setting by passing its data straight to BaseData, with no step of
 * its own.
 */
#include "framework/battle/display/highlight_world_object_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HighlightWorldObjectSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HighlightWorldObjectSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
