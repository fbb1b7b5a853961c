/*
 * Methods of two classes, GameEventTicker and RunningEvent, are defined side by side, and each
 * forwards to Unbuilt::Result with its own return type and a label that starts with its own class
 * name. The ticker has one Start and two StartEvent overloads, which do not delegate to one
 * another: each goes to Result directly. Events, starters, data handlers and callbacks given as
 * arguments stay in the parameters and are not passed along. The classes do not call each other
 * here, so neither needs the other to have run first.
 */
#include "framework/events/core/game_event_ticker.h"

#include "unbuilt/unbuilt.h"

// Takes no elapsed time as an argument and reads no clock or list of events in its body; the call
// to Result is all a frame does at this level.
auto QarnFramework::GameEventTicker::OnFrame() -> decltype(std::declval<QarnFramework::GameEventTicker&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEventTicker&>().OnFrame())>(
        "GameEventTicker.OnFrame");
}

// From here to WorldObject the class is RunningEvent, although the ticker's methods come before
// and after. The class name occurs in the qualifier, in both decltype expressions and in the
// label, and all four have to agree.
auto QarnFramework::RunningEvent::DontDestroy()
    -> decltype(std::declval<QarnFramework::RunningEvent&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RunningEvent&>().DontDestroy())>(
        "RunningEvent.DontDestroy");
}

// GlobalEvent has a method of the same name; the class prefix in the label,
// "RunningEvent.EventEnded" here, is what keeps the two apart.
auto QarnFramework::RunningEvent::EventEnded() -> decltype(std::declval<QarnFramework::RunningEvent&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RunningEvent&>().EventEnded())>(
        "RunningEvent.EventEnded");
}

auto QarnFramework::RunningEvent::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::RunningEvent&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RunningEvent&>().OnSceneLoaded())>(
        "RunningEvent.OnSceneLoaded");
}

auto QarnFramework::RunningEvent::WorldObject()
    -> decltype(std::declval<QarnFramework::RunningEvent&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RunningEvent&>().WorldObject())>(
        "RunningEvent.WorldObject");
}

// The arguments are taken by value, so each Ref and the Callback is constructed for the call and
// destroyed when it is over, even though the body does not use them. Nothing in this body invokes
// a5, so a caller must not count on this level to signal completion.
auto QarnFramework::GameEventTicker::Start(Foundation::Ref<QarnFramework::QarnGameEvent> a0,
                                           Foundation::Ref<QarnFramework::IEventStarter> a1,
                                           Foundation::Ref<Foundation::Managed> a2,
                                           Foundation::Ref<QarnFramework::SelectedDataHandler> a3, bool a4,
                                           Foundation::Callback<void()> a5)
    -> decltype(std::declval<QarnFramework::GameEventTicker&>().Start(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>())) {
    // The argument types repeat the parameter list in the same order. Swapping two different types
    // here could leave the expression without a matching overload, which shows up as a compile
    // error, not at run time.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEventTicker&>().Start(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>()))>("GameEventTicker.Start");
}

// Seven parameters mark this overload, against five in the other StartEvent. It takes a plain
// Managed reference in second place where the shorter one takes an IEventStarter, and it alone
// adds a VariableHandler and a callback.
auto QarnFramework::GameEventTicker::StartEvent(Foundation::Ref<QarnFramework::QarnGameEvent> a0,
                                                Foundation::Ref<Foundation::Managed> a1,
                                                Foundation::Ref<Foundation::Managed> a2,
                                                Foundation::Ref<QarnFramework::SelectedDataHandler> a3,
                                                Foundation::Ref<QarnFramework::VariableHandler> a4, bool a5,
                                                Foundation::Callback<void()> a6)
    -> decltype(std::declval<QarnFramework::GameEventTicker&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>())) {
    // The types listed here must follow a0 to a6 one by one, since they are what selects this
    // overload's return type over that of the five-argument version.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEventTicker&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(), std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>()))>("GameEventTicker.StartEvent");
}

// This does not fill in a callback and go on to the longer overload, nor to Start; it is a
// separate route to Result. A change made in one of the three is therefore not seen by the other
// two.
auto QarnFramework::GameEventTicker::StartEvent(Foundation::Ref<QarnFramework::QarnGameEvent> a0,
                                                Foundation::Ref<QarnFramework::IEventStarter> a1,
                                                Foundation::Ref<Foundation::Managed> a2,
                                                Foundation::Ref<QarnFramework::SelectedDataHandler> a3, bool a4)
    -> decltype(std::declval<QarnFramework::GameEventTicker&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<bool>())) {
    // Shares the text "GameEventTicker.StartEvent" with the seven-argument overload, whereas Start
    // has a label of its own.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameEventTicker&>().StartEvent(
        std::declval<Foundation::Ref<QarnFramework::QarnGameEvent>>(),
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>(), std::declval<bool>()))>(
        "GameEventTicker.StartEvent");
}
