/*
 * Sends SceneTarget's load and save calls to Unbuilt::Result, with the return types taken from the
 * class declaration.
 */
#include "framework/game/scenes/scene_target.h"

#include "unbuilt/unbuilt.h"

// The Ref arrives by value, so reassigning a0 in this body would not change which object the
// caller's own Ref refers to.
auto QarnFramework::SceneTarget::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SceneTarget&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneTarget&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SceneTarget.LoadGame");
}

auto QarnFramework::SceneTarget::SaveGame() -> decltype(std::declval<QarnFramework::SceneTarget&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneTarget&>().SaveGame())>("SceneTarget.SaveGame");
}
