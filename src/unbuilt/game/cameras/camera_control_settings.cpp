/*
 * Follows two routes: SetData passes its data object to BaseData::SetData, while the methods that
 * add or remove a control return what Unbuilt::Result yields for them. Those methods take a world
 * object but do not read it, and they do not use the data that SetData passed on.
 */
#include "framework/game/cameras/camera_control_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CameraControlSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CameraControlSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The explicit base name keeps this from calling itself. Code placed after this line would run
    // once the base has dealt with the data object.
    BaseData::SetData(a0);
}

auto QarnFramework::CameraControlSettings::AddControlComponent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CameraControlSettings&>().AddControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraControlSettings&>().AddControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CameraControlSettings.AddControlComponent");
}

// Mirrors AddControlComponent in its signature, but nothing here records an addition, so this body
// does not depend on one having come before.
auto QarnFramework::CameraControlSettings::RemoveControlComponent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CameraControlSettings&>().RemoveControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraControlSettings&>().RemoveControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CameraControlSettings.RemoveControlComponent");
}

// A separate method from AddControlComponent, though both take a world object. Neither calls the
// other.
auto QarnFramework::CameraControlSettings::AddCameraControl(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CameraControlSettings&>().AddCameraControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraControlSettings&>().AddCameraControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CameraControlSettings.AddCameraControl");
}
