/*
 * Routes the SavePoint hooks and its object getter to Unbuilt::Result by name. StartEvent does not
 * lead to EventEnded, and OnSceneLoaded does not lead to DontDestroy: each is a separate entry,
 * with no running flag shared between them.
 */
#include "framework/game/saves/save_point.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SavePoint::DontDestroy() -> decltype(std::declval<QarnFramework::SavePoint&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePoint&>().DontDestroy())>("SavePoint.DontDestroy");
}

auto QarnFramework::SavePoint::EventEnded() -> decltype(std::declval<QarnFramework::SavePoint&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePoint&>().EventEnded())>("SavePoint.EventEnded");
}

auto QarnFramework::SavePoint::OnSceneLoaded() -> decltype(std::declval<QarnFramework::SavePoint&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePoint&>().OnSceneLoaded())>(
        "SavePoint.OnSceneLoaded");
}

// The Engine:: prefix matters: SavePoint has a member function called WorldObject, which an
// unqualified lookup in class scope would find instead of the type.
auto QarnFramework::SavePoint::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::SavePoint&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePoint&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("SavePoint.StartEvent");
}

auto QarnFramework::SavePoint::WorldObject() -> decltype(std::declval<QarnFramework::SavePoint&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePoint&>().WorldObject())>("SavePoint.WorldObject");
}
