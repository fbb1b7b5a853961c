/*
 * Defines MusicPlayer::StartEvent as a return of Unbuilt::Result for its declared type.
 */
#include "framework/game/interactions/music_player.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MusicPlayer::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::MusicPlayer&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // a0 is not passed on, so the starting object has no influence on the label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MusicPlayer&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("MusicPlayer.StartEvent");
}
