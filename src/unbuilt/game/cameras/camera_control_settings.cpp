#include "framework/game/cameras/camera_control_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CameraControlSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CameraControlSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
