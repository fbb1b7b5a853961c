#include "framework/game/cameras/top_down_border_camera.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TopDownBorderCamera::CameraTargetChanged(Foundation::Ref<Engine::WorldObject> a0,
                                                             Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().CameraTargetChanged(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().CameraTargetChanged(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "TopDownBorderCamera.CameraTargetChanged");
}

auto QarnFramework::TopDownBorderCamera::OnDestroyed()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnDestroyed())>(
        "TopDownBorderCamera.OnDestroyed");
}

auto QarnFramework::TopDownBorderCamera::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnFirstFrame())>(
        "TopDownBorderCamera.OnFirstFrame");
}

auto QarnFramework::TopDownBorderCamera::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().OnFrameEnd())>(
        "TopDownBorderCamera.OnFrameEnd");
}

auto QarnFramework::TopDownBorderCameraSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TopDownBorderCameraSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::TopDownBorderCamera::ResetDistance()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetDistance()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetDistance())>(
        "TopDownBorderCamera.ResetDistance");
}

auto QarnFramework::TopDownBorderCamera::ResetHeight()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetHeight()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetHeight())>(
        "TopDownBorderCamera.ResetHeight");
}

auto QarnFramework::TopDownBorderCamera::ResetPanning()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetPanning()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetPanning())>(
        "TopDownBorderCamera.ResetPanning");
}

auto QarnFramework::TopDownBorderCamera::ResetRotation()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetRotation()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetRotation())>(
        "TopDownBorderCamera.ResetRotation");
}

auto QarnFramework::TopDownBorderCamera::ResetZoom()
    -> decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetZoom()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDownBorderCamera&>().ResetZoom())>(
        "TopDownBorderCamera.ResetZoom");
}
