/*
 * Defines first-frame and destruction hooks for MoveAIArea and NoRandomPatrol, each returning what
 * Unbuilt::Result yields for its type and name.
 */
#include "framework/battle/move_ai/move_ai_zones.h"

#include "unbuilt/unbuilt.h"

// Has nothing to undo from OnFirstFrame, which sets no field of the area, so the pair imposes no
// order.
auto QarnFramework::MoveAIArea::OnDestroyed() -> decltype(std::declval<QarnFramework::MoveAIArea&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIArea&>().OnDestroyed())>(
        "MoveAIArea.OnDestroyed");
}

auto QarnFramework::MoveAIArea::OnFirstFrame() -> decltype(std::declval<QarnFramework::MoveAIArea&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIArea&>().OnFirstFrame())>(
        "MoveAIArea.OnFirstFrame");
}

// Does not call the MoveAIArea hook of the same name, so a change to one class's hooks does not
// reach the other.
auto QarnFramework::NoRandomPatrol::OnDestroyed()
    -> decltype(std::declval<QarnFramework::NoRandomPatrol&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoRandomPatrol&>().OnDestroyed())>(
        "NoRandomPatrol.OnDestroyed");
}

auto QarnFramework::NoRandomPatrol::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::NoRandomPatrol&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NoRandomPatrol&>().OnFirstFrame())>(
        "NoRandomPatrol.OnFirstFrame");
}
