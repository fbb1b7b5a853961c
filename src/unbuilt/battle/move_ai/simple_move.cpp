/*
 * Defines SimpleMove's move, stop and frame methods, each returning what Unbuilt::Result yields;
 * MoveTo leaves no target behind for OnFrame or Stop to use.
 */
#include "framework/battle/move_ai/simple_move.h"

#include "unbuilt/unbuilt.h"

// The float comes first and the vector second, in the signature and in both decltype probes.
// declval<Engine::Vector3>() builds no vector, so the probe does not need the type to have a
// default constructor.
auto QarnFramework::SimpleMove::MoveTo(float a0, Engine::Vector3 a1)
    -> decltype(std::declval<QarnFramework::SimpleMove&>().MoveTo(std::declval<float>(),
                                                                  std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SimpleMove&>().MoveTo(
        std::declval<float>(), std::declval<Engine::Vector3>()))>("SimpleMove.MoveTo");
}

auto QarnFramework::SimpleMove::OnFirstFrame() -> decltype(std::declval<QarnFramework::SimpleMove&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SimpleMove&>().OnFirstFrame())>(
        "SimpleMove.OnFirstFrame");
}

auto QarnFramework::SimpleMove::OnFrame() -> decltype(std::declval<QarnFramework::SimpleMove&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SimpleMove&>().OnFrame())>("SimpleMove.OnFrame");
}

auto QarnFramework::SimpleMove::Stop() -> decltype(std::declval<QarnFramework::SimpleMove&>().Stop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SimpleMove&>().Stop())>("SimpleMove.Stop");
}
