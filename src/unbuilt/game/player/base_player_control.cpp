/*
 * Forwards UseSceneDefaults on AxisMoveOptions to Unbuilt::Result and reads or changes no option
 * field on the way.
 */
#include "framework/game/player/base_player_control.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AxisMoveOptions::UseSceneDefaults()
    -> decltype(std::declval<QarnFramework::AxisMoveOptions&>().UseSceneDefaults()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AxisMoveOptions&>().UseSceneDefaults())>(
        "AxisMoveOptions.UseSceneDefaults");
}
