/*
 * Defines SceneData's construction plus its load and save calls, both of which return through
 * Unbuilt::Result and neither of which calls the other.
 */
#include "framework/game/scenes/scene_data.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SceneData::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SceneData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneData&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SceneData.LoadGame");
}

auto QarnFramework::SceneData::SaveGame() -> decltype(std::declval<QarnFramework::SceneData&>().SaveGame()) {
    // SaveGame takes no arguments, so the object type alone selects the overload whose return type
    // is used.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneData&>().SaveGame())>("SceneData.SaveGame");
}

// Plain built-in members get a value here only if the class declaration gives them an initializer.
QarnFramework::SceneData::SceneData() {}
