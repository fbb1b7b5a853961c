#include "framework/game/cameras/smooth_follow.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SmoothFollow::OnFrameEnd() -> decltype(std::declval<QarnFramework::SmoothFollow&>().OnFrameEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SmoothFollow&>().OnFrameEnd())>(
        "SmoothFollow.OnFrameEnd");
}
