#include "framework/game/control/game_controls_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameControlsSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameControlsSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}

auto QarnFramework::GameControlsSettings::AddPlayerComponents(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::GameControlsSettings&>().AddPlayerComponents(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameControlsSettings&>().AddPlayerComponents(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("GameControlsSettings.AddPlayerComponents");
}

auto QarnFramework::GameControlsSettings::RemovePlayerComponents(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::GameControlsSettings&>().RemovePlayerComponents(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameControlsSettings&>().RemovePlayerComponents(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("GameControlsSettings.RemovePlayerComponents");
}
