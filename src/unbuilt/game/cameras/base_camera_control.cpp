/*
 * Forms the common surface of the camera controls: querying the target and its transition, setting
 * or resetting the target, and two updates that take a position and a rotation. Each method
 * returns what Unbuilt::Result yields for its return type and label. No target is kept by these
 * bodies, so SetCameraControlTarget has no effect here on what CameraTarget returns, and a reset
 * needs no earlier set.
 */
#include "framework/game/cameras/base_camera_control.h"

#include "unbuilt/unbuilt.h"

// decltype of a call keeps a reference. If CameraTarget is declared to return one, the same
// reference type goes to Result, where a plain auto return type would drop it.
auto QarnFramework::BaseCameraControl::CameraTarget()
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().CameraTarget()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().CameraTarget())>(
        "BaseCameraControl.CameraTarget");
}

auto QarnFramework::BaseCameraControl::CameraTargetTransition()
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().CameraTargetTransition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().CameraTargetTransition())>(
        "BaseCameraControl.CameraTargetTransition");
}

// Does not derive its answer from CameraTargetTransition: the two queries run separately, each
// with its own return type.
auto QarnFramework::BaseCameraControl::IsCameraTargetTransition()
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().IsCameraTargetTransition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().IsCameraTargetTransition())>(
        "BaseCameraControl.IsCameraTargetTransition");
}

auto QarnFramework::BaseCameraControl::ResetCurrentCameraTarget(
    Foundation::Ref<QarnFramework::CameraControlTargetTransition> a0)
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().ResetCurrentCameraTarget(
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().ResetCurrentCameraTarget(
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>()))>(
        "BaseCameraControl.ResetCurrentCameraTarget");
}

// The object comes first and the transition second, whereas ResetCurrentCameraTarget takes a
// transition alone. Neither handle is tested for null or stored here.
auto QarnFramework::BaseCameraControl::SetCameraControlTarget(
    Foundation::Ref<Engine::WorldObject> a0, Foundation::Ref<QarnFramework::CameraControlTargetTransition> a1)
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().SetCameraControlTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().SetCameraControlTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>()))>(
        "BaseCameraControl.SetCameraControlTarget");
}

// std::declval creates no Vector3 or Quaternion, because it stands in an unevaluated expression.
// Neither type therefore needs a default constructor for this to compile.
auto QarnFramework::BaseCameraControl::UpdatePosition(Engine::Vector3 a0, Engine::Quaternion a1)
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().UpdatePosition(std::declval<Engine::Vector3>(),
                                                                                 std::declval<Engine::Quaternion>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().UpdatePosition(
        std::declval<Engine::Vector3>(), std::declval<Engine::Quaternion>()))>("BaseCameraControl.UpdatePosition");
}

// Has the same parameters as UpdatePosition, so a decltype that named the wrong one of the two
// would still compile as an expression. Check the name in both decltypes and in the label after
// copying.
auto QarnFramework::BaseCameraControl::TransitionUpdate(Engine::Vector3 a0, Engine::Quaternion a1)
    -> decltype(std::declval<QarnFramework::BaseCameraControl&>().TransitionUpdate(
        std::declval<Engine::Vector3>(), std::declval<Engine::Quaternion>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseCameraControl&>().TransitionUpdate(
        std::declval<Engine::Vector3>(), std::declval<Engine::Quaternion>()))>("BaseCameraControl.TransitionUpdate");
}
