/*
 * Defines the methods of EventInteraction and VariableEvent as direct returns of Unbuilt::Result,
 * with the result type taken from each method's own declaration. Both classes have a StartEvent
 * with the same parameter, yet the two bodies are independent and neither calls the other. No
 * started or ended state is recorded here, so StartEvent, EventEnded and the frame methods do not
 * depend on one another's order.
 */
#include "framework/game/interactions/event_interaction.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::EventInteraction::DontDestroy()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().DontDestroy())>(
        "EventInteraction.DontDestroy");
}

// Does not check that StartEvent ran first, so calling it early or twice runs the same statement
// each time.
auto QarnFramework::EventInteraction::EventEnded()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().EventEnded())>(
        "EventInteraction.EventEnded");
}

auto QarnFramework::EventInteraction::OnDestroyed()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().OnDestroyed())>(
        "EventInteraction.OnDestroyed");
}

auto QarnFramework::EventInteraction::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().OnFirstFrame())>(
        "EventInteraction.OnFirstFrame");
}

auto QarnFramework::EventInteraction::OnFrame()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().OnFrame())>(
        "EventInteraction.OnFrame");
}

auto QarnFramework::EventInteraction::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().OnSceneLoaded())>(
        "EventInteraction.OnSceneLoaded");
}

// Engine::WorldObject must stay qualified. This class also has a method called WorldObject, and
// inside the class scope the bare name would find that method and not the type.
auto QarnFramework::EventInteraction::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::EventInteraction&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("EventInteraction.StartEvent");
}

// decltype of a call keeps a reference in the return type. If the header declared this method to
// return a reference, Unbuilt::Result would be asked for that reference type and not for a copy.
auto QarnFramework::EventInteraction::WorldObject()
    -> decltype(std::declval<QarnFramework::EventInteraction&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EventInteraction&>().WorldObject())>(
        "EventInteraction.WorldObject");
}

auto QarnFramework::VariableEvent::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::VariableEvent&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableEvent&>().OnFirstFrame())>(
        "VariableEvent.OnFirstFrame");
}

// Looks up StartEvent on VariableEvent&, so its return type does not depend on the body of
// EventInteraction::StartEvent. The label carries the VariableEvent prefix for the same reason:
// each class names itself.
auto QarnFramework::VariableEvent::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::VariableEvent&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableEvent&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("VariableEvent.StartEvent");
}
