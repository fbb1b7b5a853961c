#include "framework/game/scenes/find_object_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FindObjectSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FindObjectSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
