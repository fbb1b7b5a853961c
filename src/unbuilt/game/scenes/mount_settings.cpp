/*
 * Passes the incoming data object straight to BaseData::SetData, with no MountSettings step before
 * or after it.
 */
#include "framework/game/scenes/mount_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MountSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MountSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
