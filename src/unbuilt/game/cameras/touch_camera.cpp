#include "framework/game/cameras/touch_camera.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MouseCameraSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MouseCameraSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::TouchCamera::CameraTargetChanged(Foundation::Ref<Engine::WorldObject> a0,
                                                     Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::TouchCamera&>().CameraTargetChanged(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TouchCamera&>().CameraTargetChanged(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "TouchCamera.CameraTargetChanged");
}

auto QarnFramework::TouchCamera::OnDestroyed() -> decltype(std::declval<QarnFramework::TouchCamera&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TouchCamera&>().OnDestroyed())>(
        "TouchCamera.OnDestroyed");
}

auto QarnFramework::TouchCamera::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::TouchCamera&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TouchCamera&>().OnFirstFrame())>(
        "TouchCamera.OnFirstFrame");
}

auto QarnFramework::TouchCamera::OnFrameEnd() -> decltype(std::declval<QarnFramework::TouchCamera&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TouchCamera&>().OnFrameEnd())>(
        "TouchCamera.OnFrameEnd");
}
