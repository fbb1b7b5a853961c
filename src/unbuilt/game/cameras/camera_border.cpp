/*
 * OnFirstFrame is a single return of Unbuilt::Result, given the method's return type and its
 * label.
 */
#include "framework/game/cameras/camera_border.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CameraBorder::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::CameraBorder&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraBorder&>().OnFirstFrame())>(
        "CameraBorder.OnFirstFrame");
}
