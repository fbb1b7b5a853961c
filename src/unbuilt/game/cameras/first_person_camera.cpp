#include "framework/game/cameras/first_person_camera.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FirstPersonCamera::OnDisabled()
    -> decltype(std::declval<QarnFramework::FirstPersonCamera&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FirstPersonCamera&>().OnDisabled())>(
        "FirstPersonCamera.OnDisabled");
}

auto QarnFramework::FirstPersonCamera::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::FirstPersonCamera&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FirstPersonCamera&>().OnFrameEnd())>(
        "FirstPersonCamera.OnFrameEnd");
}

auto QarnFramework::FirstPersonCameraSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FirstPersonCameraSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
