/*
 * Runs the work of an interaction between two waits and decides afterwards whether it starts
 * again, switches its object off or may be removed. A run goes from StartEvent through a routine
 * that waits `timeBefore`, does the work and waits `timeAfter`, to FinishRun. `eventStarted` is
 * true over that whole span and turns further starts away. A game event is ticked from OnFrame and
 * reports its end through EventEnded, while a variable event does everything in one routine. An
 * event may also have its object kept across a scene load, which EndEvent settles.
 */
#include "framework/game/interactions/event_interaction.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(RepeatingInteraction, BaseInteraction) {
    QARN_STORED(repeatExecution, deactivateAfter, timeBefore, timeAfter);
    QARN_MEANS(repeatExecution,
               "With the Autostart `startType`, starts again after each run, and keeps testing "
               "the conditions until they hold.");
    QARN_MEANS(deactivateAfter, "Switches the object off once a run has ended, so that it starts no more.");
    QARN_MEANS(timeBefore, "Seconds waited after the start before the run begins.");
    QARN_MEANS(timeAfter, "Seconds waited after a run before `variableSetter` is set and it may start again.");
}

QARN_CLASS(EventInteraction, RepeatingInteraction) {
    QARN_STORED(eventAsset, interactionType, turnToEvent, turnToPlayer, stopOnDestroy, actor, waypoint, model,
                audioClip);
    QARN_HOLDS(gameEvent, keptParent);
    QARN_MEANS(eventAsset, "The event that it runs, an event file of the game.");
    QARN_MEANS(interactionType,
               "Which kind of interaction it counts as, for interaction checks and the controls "
               "that show what can be done.");
    QARN_MEANS(turnToEvent, "Turns the one who started it toward this object as the event starts.");
    QARN_MEANS(turnToPlayer, "Turns this object toward the one who started it as the event starts.");
    QARN_MEANS(stopOnDestroy,
               "Stops a running event when the object is removed; otherwise the event runs to its "
               "end.");
    QARN_MEANS(actor, "The scene's objects for the event's actors, by the actors' order.");
    QARN_MEANS(waypoint, "The scene's places for the event's waypoints, by their order.");
    QARN_MEANS(model, "The models for the event's model slots, by their order.");
    QARN_MEANS(audioClip, "The sounds for the event's sound slots, by their order.");
}

QARN_CLASS(VariableEvent, RepeatingInteraction) {}

namespace {

/// How long a repeated automatic start waits between tests of its conditions.
float PollInterval(float timeAfter) {
    // The fallback keeps a `timeAfter` of 0 from testing in every frame: 0 gives a test each 0.1
    // seconds, 2 gives one each 2 seconds.
    return timeAfter > 0 ? timeAfter : 0.1f;
}

}  // namespace

// Waiting, repeating and deactivating

void RepeatingInteraction::CheckAutoStart() {
    if (startType != EventStartType::Autostart) {
        return;
    }
    // Without `repeatExecution` a failed test is final here. With it, each failure starts one
    // routine that waits and calls back, so only one test is pending at a time.
    if (AutoStartConditionsHold()) {
        DoAutoStart();
    } else if (repeatExecution) {
        StartRoutine(PollAutoStart());
    }
}

Routine RepeatingInteraction::PollAutoStart() {
    co_await Seconds(PollInterval(timeAfter));
    CheckAutoStart();
}

RoutineWait RepeatingInteraction::WaitAfter() const {
    // A wait of no time still lasts until the next frame.
    return Seconds(std::max(0.0f, timeAfter));
}

// Must come last in a run, since it may start the next one at once.
void RepeatingInteraction::FinishRun() {
    // Cleared before CheckAutoStart, because StartEvent refuses while it is set and a repeat would
    // get nowhere.
    eventStarted = false;
    if (deactivateAfter) {
        Object()->SetActive(false);
        // Deactivating outranks the rest: neither a repeat nor the test for removal follows.
        return;
    }
    if (startType == EventStartType::Autostart && repeatExecution) {
        CheckAutoStart();
    }
    if (repeatDestroy) {
        CheckAutoDestroy();
    }
}

// Running an event

void EventInteraction::OnFirstFrame() {
    TraceUntouchable();
    if (CheckAutoDestroy()) {
        return;
    }
    // The event has to be loaded before the automatic start, or RunEvent would find none and
    // refuse.
    LoadEvent();
    CheckAutoStart();
}

void EventInteraction::LoadEvent() {
    // Emptied first, so that without an asset no earlier event stays behind.
    gameEvent = {};
    if (eventAsset) {
        gameEvent = Make<GameEvent>();
        gameEvent->Load(eventAsset);
    }
}

void EventInteraction::OnFrame() {
    // Asked in each frame because a call made before the framework exists does nothing; once
    // registered, further calls cost little.
    RegisterInteraction();
    // A running event takes the frame for itself and the key is not looked at. While the game is
    // paused, or during the waits before and after the event, control falls through to KeyPress,
    // and RunEvent turns down a start that comes of it.
    if (!Qarn::Game()->Paused() && eventStarted && gameEvent && gameEvent->Executing()) {
        gameEvent->Tick(Qarn::Game()->DeltaTime());
        return;
    }
    KeyPress();
}

void EventInteraction::StartEvent(Ref<Engine::WorldObject> startingObject) {
    // Comes before the tests in RunEvent, so even a start that is refused there cancels the
    // automatic removal.
    CancelAutoDestroy();
    StartRoutine(RunEvent(startingObject));
}

Routine EventInteraction::RunEvent(Ref<Engine::WorldObject> startingObject) {
    if (eventStarted || !gameEvent) {
        TraceStartRefusal(eventStarted ? "its event runs already" : "it has no eventAsset");
        co_return;
    }
    // Only an event that blocks the controls itself is held back by controls already blocked; one
    // that does not may run alongside, as may any event with `inBlockedControl`.
    if (!inBlockedControl && !Qarn::Control()->CanInteract() && gameEvent->blockingEvent) {
        TraceStartRefusal(kControlsBlockedForBlockingEvent);
        co_return;
    }
    // Set before the wait, so that a second start during `timeBefore` is refused. With a
    // `timeBefore` of 2, the turning happens at once and the event starts 2 seconds later.
    eventStarted = true;
    ForgetStartRefusal();
    TurnToEachOther(startingObject, turnToEvent, turnToPlayer);
    if (timeBefore > 0) {
        co_await Seconds(timeBefore);
    }
    if (droppedShortcut && startType == EventStartType::Drop) {
        gameEvent->SetSelectedData(SelectedDataHelper::CreateSelectedData("action", As<Managed>(droppedShortcut)));
    }
    // Passing itself as the starter is what lets the event call EventEnded, on which the end of
    // the run depends.
    gameEvent->StartEvent(this, startingObject);
}

std::string EventInteraction::TraceName() {
    return BaseInteraction::TraceName() + (gameEvent ? " of the event " + gameEvent->Describe() : "");
}

void EventInteraction::EventEnded() {
    StartRoutine(EndEvent());
}

Routine EventInteraction::EndEvent() {
    // `eventStarted` stays true during this wait, so the interaction can't be started again before
    // its variables are set.
    auto wait = WaitAfter();
    co_await wait;
    // Set before FinishRun, whose conditions for a repeat may depend on these variables.
    SetVariables();
    // Read before FinishRun, because that may start a new run whose DontDestroy resets
    // `sceneChangedDestroy`.
    bool destroyAfter = markSceneChangeDestroy && sceneChangedDestroy;
    if (markSceneChangeDestroy && !sceneChangedDestroy) {
        ReturnToScene();
    }
    FinishRun();
    if (destroyAfter) {
        EngineWrapper::Destroy(Object());
    }
}

// A battle started from the event keeps the object in case it changes the scene. Without that change the object
// would otherwise follow the player into every later scene.
void EventInteraction::ReturnToScene() {
    // Cleared so that a later scene load no longer counts as the one the object was kept for.
    markSceneChangeDestroy = false;
    Object()->StopKeepingAcrossLoads();
    if (auto parent = keptParent) {
        keptParent = {};
        GetTransform()->SetParent(parent);
    }
}

void EventInteraction::DontDestroy() {
    // Only the first call notes the parent. On a second one the object already hangs under
    // nothing, and the place to return to would be lost.
    if (!markSceneChangeDestroy) {
        keptParent = GetTransform()->Parent();
    }
    markSceneChangeDestroy = true;
    sceneChangedDestroy = false;
    GetTransform()->SetParent({});
    Object()->KeepAcrossLoads();
}

void EventInteraction::OnSceneLoaded() {
    // Loads count only after DontDestroy; the object is then removed at the end of the run, in
    // EndEvent, and not here.
    if (markSceneChangeDestroy) {
        sceneChangedDestroy = true;
    }
}

Ref<Engine::WorldObject> EventInteraction::WorldObject() {
    return Object();
}

void EventInteraction::OnDestroyed() {
    // Nothing is left to settle when no run is under way.
    if (!eventStarted || !gameEvent) {
        return;
    }
    if (stopOnDestroy) {
        // The event must not report back to an interaction that is gone, but it still ends and lifts its blocks.
        gameEvent->StopEvent(/*clearStarter=*/true);
        // With the starter cleared EndEvent does not come, so the variables are set here.
        SetVariables();
    } else if (gameEvent->Executing()) {
        // Nobody ticks it here any more: the event ticker runs it to its end, so that its blocks are lifted.
        Qarn::GameEventTicker()->Adopt(gameEvent);
    }
}

// Only variables

void VariableEvent::OnFirstFrame() {
    TraceUntouchable();
    if (!CheckAutoDestroy()) {
        CheckAutoStart();
    }
}

void VariableEvent::StartEvent(Ref<WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    // Unlike an event's refusal, this one is not told to the play trace.
    if (eventStarted) {
        return;
    }
    eventStarted = true;
    StartRoutine(SetAfterWaits());
}

Routine VariableEvent::SetAfterWaits() {
    if (timeBefore > 0) {
        co_await Seconds(timeBefore);
    }
    // Here the variables are set before the second wait, not after it as in EndEvent. With a
    // `timeBefore` of 1 and a `timeAfter` of 2, they change at 1 second and a new start is
    // possible from 3 seconds on.
    SetVariables();
    auto wait = WaitAfter();
    co_await wait;
    // The wait above lasts at least a frame, which keeps a repeating automatic start from running
    // round within a single frame.
    FinishRun();
}

}  // namespace QarnFramework
