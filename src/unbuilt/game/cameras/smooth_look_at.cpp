#include "framework/game/cameras/smooth_look_at.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SmoothLookAt::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::SmoothLookAt&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SmoothLookAt&>().OnFirstFrame())>(
        "SmoothLookAt.OnFirstFrame");
}

auto QarnFramework::SmoothLookAt::OnFrameEnd() -> decltype(std::declval<QarnFramework::SmoothLookAt&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SmoothLookAt&>().OnFrameEnd())>(
        "SmoothLookAt.OnFrameEnd");
}
