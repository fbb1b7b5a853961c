#include "framework/game/cameras/collision_camera.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CollisionCamera::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::CollisionCamera&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CollisionCamera&>().OnFirstFrame())>(
        "CollisionCamera.OnFirstFrame");
}

auto QarnFramework::CollisionCamera::OnFrame() -> decltype(std::declval<QarnFramework::CollisionCamera&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CollisionCamera&>().OnFrame())>(
        "CollisionCamera.OnFrame");
}

auto QarnFramework::CollisionCamera::OnFrameEnd()
    -> decltype(std::declval<QarnFramework::CollisionCamera&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CollisionCamera&>().OnFrameEnd())>(
        "CollisionCamera.OnFrameEnd");
}
