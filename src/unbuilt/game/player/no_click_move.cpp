/*
 * Sends OnFirstFrame and OnDestroyed of NoClickMove to Unbuilt::Result by name. Nothing is set up
 * in the first that the second has to undo.
 */
#include "framework/game/player/no_click_move.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::NoClickMove::OnDestroyed() -> decltype(std::declval<QarnFramework::NoClickMove&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoClickMove&>().OnDestroyed())>(
        "NoClickMove.OnDestroyed");
}

auto QarnFramework::NoClickMove::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::NoClickMove&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoClickMove&>().OnFirstFrame())>(
        "NoClickMove.OnFirstFrame");
}
