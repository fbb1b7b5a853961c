/*
 * Defines SceneChanger's construction and its event entry point, which returns the outcome of
 * Unbuilt::Result.
 */
#include "framework/game/scenes/scene_changer.h"

#include "unbuilt/unbuilt.h"

// The empty body leaves members to their in-class initializers or default construction.
QarnFramework::SceneChanger::SceneChanger() {}

auto QarnFramework::SceneChanger::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::SceneChanger&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneChanger&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("SceneChanger.StartEvent");
}
