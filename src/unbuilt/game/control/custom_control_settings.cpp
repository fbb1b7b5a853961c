#include "framework/game/control/custom_control_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CustomControlSettings::AddControlsToCamera(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CustomControlSettings&>().AddControlsToCamera(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomControlSettings&>().AddControlsToCamera(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CustomControlSettings.AddControlsToCamera");
}

auto QarnFramework::CustomControlSettings::RemoveControlsFromCamera(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CustomControlSettings&>().RemoveControlsFromCamera(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomControlSettings&>().RemoveControlsFromCamera(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CustomControlSettings.RemoveControlsFromCamera");
}
