/*
 * Routes NavigationMarker's load and save calls to Unbuilt::Result, which receives the method's
 * return type and a text label.
 */
#include "framework/game/scenes/navigation_marker.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::NavigationMarker::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::NavigationMarker&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // decltype only looks up the declared return type and does not run the call, so naming
    // LoadGame inside its own body causes no recursion.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NavigationMarker&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("NavigationMarker.LoadGame");
}

auto QarnFramework::NavigationMarker::SaveGame()
    -> decltype(std::declval<QarnFramework::NavigationMarker&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NavigationMarker&>().SaveGame())>(
        "NavigationMarker.SaveGame");
}
