/*
 * Routes the lifecycle hooks of TopDown2DPlayerController to Unbuilt::Result. OnFrame and
 * OnPhysicsStep are separate entry points that hand nothing to each other: no input, speed or
 * position is kept in these bodies between calls.
 */
#include "framework/game/player/top_down_2d_player_controller.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TopDown2DPlayerController::OnDisabled()
    -> decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnDisabled())>(
        "TopDown2DPlayerController.OnDisabled");
}

auto QarnFramework::TopDown2DPlayerController::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnFirstFrame())>(
        "TopDown2DPlayerController.OnFirstFrame");
}

auto QarnFramework::TopDown2DPlayerController::OnFrame()
    -> decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnFrame())>(
        "TopDown2DPlayerController.OnFrame");
}

// The operand of decltype is never evaluated, so naming OnPhysicsStep inside its own return type
// only reads the type from the header's declaration and starts no recursion.
auto QarnFramework::TopDown2DPlayerController::OnPhysicsStep()
    -> decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnPhysicsStep()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TopDown2DPlayerController&>().OnPhysicsStep())>(
        "TopDown2DPlayerController.OnPhysicsStep");
}
