/*
 * Supplies FindObjectSetting's method bodies: incoming data is handed on to BaseData, while Find
 * returns what Unbuilt::Result yields for its return type and label.
 */
#include "framework/game/scenes/find_object_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FindObjectSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FindObjectSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData qualifier is needed: a plain SetData(a0) would resolve to this method again and
    // recurse without end.
    BaseData::SetData(a0);
}

auto QarnFramework::FindObjectSetting::Find(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::FindObjectSetting&>().Find(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FindObjectSetting&>().Find(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("FindObjectSetting.Find");
}
