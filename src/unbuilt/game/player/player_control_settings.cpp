/*
 * Loads settings data through BaseData and answers the add and remove methods for control
 * components and player controls through Unbuilt::Result. Each of those four takes a world object
 * but passes on only its own name, so the object given does not influence the call. No body
 * records an object, so an add and its matching remove are independent calls here.
 */
#include "framework/game/player/player_control_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PlayerControlSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified base call is the whole load: no field of PlayerControlSettings itself is read
    // from a0 in this body.
    BaseData::SetData(a0);
}

auto QarnFramework::PlayerControlSettings::AddControlComponent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().AddControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerControlSettings&>().AddControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("PlayerControlSettings.AddControlComponent");
}

auto QarnFramework::PlayerControlSettings::RemoveControlComponent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().RemoveControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerControlSettings&>().RemoveControlComponent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("PlayerControlSettings.RemoveControlComponent");
}

auto QarnFramework::PlayerControlSettings::AddPlayerControl(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().AddPlayerControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerControlSettings&>().AddPlayerControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("PlayerControlSettings.AddPlayerControl");
}

// The text handed to Unbuilt::Result is plain data that the compiler does not check against the
// method. A rename has to change it by hand, whereas an old name left in the decltype fails to
// compile once it is gone from the header.
auto QarnFramework::PlayerControlSettings::RemovePlayerControl(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().RemovePlayerControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerControlSettings&>().RemovePlayerControl(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("PlayerControlSettings.RemovePlayerControl");
}
