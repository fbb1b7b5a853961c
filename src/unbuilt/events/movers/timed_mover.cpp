/*
 * TimedMover's OnFrame does its frame through one Unbuilt::Result call, without calling a Move
 * method itself.
 */
#include "framework/events/movers/timed_mover.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TimedMover::OnFrame() -> decltype(std::declval<QarnFramework::TimedMover&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TimedMover&>().OnFrame())>("TimedMover.OnFrame");
}
