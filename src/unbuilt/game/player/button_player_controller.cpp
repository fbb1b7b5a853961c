/*
 * Routes OnFirstFrame and OnFrame of ButtonPlayerController to Unbuilt::Result under separate
 * names; the two bodies share no state, so neither relies on the other having run.
 */
#include "framework/game/player/button_player_controller.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ButtonPlayerController::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::ButtonPlayerController&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonPlayerController&>().OnFirstFrame())>(
        "ButtonPlayerController.OnFirstFrame");
}

auto QarnFramework::ButtonPlayerController::OnFrame()
    -> decltype(std::declval<QarnFramework::ButtonPlayerController&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonPlayerController&>().OnFrame())>(
        "ButtonPlayerController.OnFrame");
}
