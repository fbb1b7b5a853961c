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

auto QarnFramework::ActorEventMover::MoveToPosition(Foundation::Ref<Engine::Transform> a0, bool a1, bool a2, bool a3,
                                                    bool a4, Engine::Vector3 a5, QarnFramework::EaseType a6, float a7)
    -> decltype(std::declval<QarnFramework::ActorEventMover&>().MoveToPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::EaseType>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActorEventMover&>().MoveToPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::EaseType>(), std::declval<float>()))>("ActorEventMover.MoveToPosition");
}

auto QarnFramework::ActorEventMover::StopMoving()
    -> decltype(std::declval<QarnFramework::ActorEventMover&>().StopMoving()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActorEventMover&>().StopMoving())>(
        "ActorEventMover.StopMoving");
}
