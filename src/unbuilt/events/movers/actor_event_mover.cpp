/*
 * ActorEventMover's two methods each go straight to Unbuilt::Result with their return type and
 * label. Move does not trigger DoCallback, and its float argument is left unread.
 */
#include "framework/events/movers/actor_event_mover.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActorEventMover::DoCallback()
    -> decltype(std::declval<QarnFramework::ActorEventMover&>().DoCallback()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActorEventMover&>().DoCallback())>(
        "ActorEventMover.DoCallback");
}

auto QarnFramework::ActorEventMover::Move(float a0)
    -> decltype(std::declval<QarnFramework::ActorEventMover&>().Move(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActorEventMover&>().Move(std::declval<float>()))>(
        "ActorEventMover.Move");
}
