/*
 * Runs game events that need someone to tick them each frame. A start wraps the event in a
 * `RunningEvent`, which acts as the event's starter: it passes notices on to the real starter or
 * to a callback, and takes itself off the list when the event ends. Events that were stopped and
 * lost their starter go into a second list, which is ticked after the first and emptied as they
 * finish.
 */
#include "framework/events/core/game_event_ticker.h"

#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/events/core/game_event.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(RunningEvent, Managed) {
    QARN_HOLDS(ticker, gameEvent, starter, finishedCallback);
}

QARN_CLASS(GameEventTicker, Component) {
    QARN_HOLDS(runningEvents, adoptedEvents);
}

RunningEvent::RunningEvent(Ref<GameEventTicker> ticker, Ref<GameEvent> gameEvent, Ref<IEventStarter> starter,
                           bool inPause, Notify finishedCallback)
    : ticker(ticker), gameEvent(gameEvent), starter(starter), inPause(inPause), finishedCallback(finishedCallback) {}

void RunningEvent::Tick(float delta) {
    // Only an event started with `inPause` goes on while the game is paused.
    if (!inPause && Qarn::Game()->Paused()) {
        return;
    }
    if (gameEvent->Executing()) {
        gameEvent->Tick(delta);
    }
}

void RunningEvent::EventEnded() {
    // A real starter takes precedence, and the callback is used only without one. The entry leaves
    // the ticker's list last, after whoever waits has been told.
    if (starter) {
        starter->EventEnded();
    } else if (finishedCallback) {
        finishedCallback();
    }
    ticker->Remove(this);
}

void RunningEvent::DontDestroy() {
    if (starter) {
        starter->DontDestroy();
    }
}

void RunningEvent::OnSceneLoaded() {
    if (starter) {
        starter->OnSceneLoaded();
    }
}

Ref<Engine::WorldObject> RunningEvent::WorldObject() {
    // An event started with just a callback has no object behind it, so the core's object stands
    // in.
    return starter ? starter->WorldObject() : Qarn::Core()->WorldObject();
}

void GameEventTicker::StartEvent(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter, Ref<Managed> startingObject,
                                 Ref<SelectedDataHandler> selectedData, bool inPause) {
    Start(eventAsset, starter, startingObject, selectedData, inPause, Notify());
}

void GameEventTicker::Start(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter, Ref<Managed> startingObject,
                            Ref<SelectedDataHandler> selectedData, bool inPause, Notify finishedCallback) {
    // A null result means that `Prepare` has already reported the end, so nothing more is owed to
    // the starter or the callback.
    if (auto running = Prepare(eventAsset, starter, selectedData, inPause, finishedCallback)) {
        running->Event()->StartEvent(running, startingObject);
    }
}

void GameEventTicker::StartEvent(Ref<QarnGameEvent> eventAsset, Ref<Managed> eventObject, Ref<Managed> startingObject,
                                 Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables,
                                 bool inPause, Notify finishedCallback) {
    if (auto running = Prepare(eventAsset, nullptr, selectedData, inPause, finishedCallback)) {
        // The variables have to be in place before the start, because steps may run inside
        // `StartEvent`. Without any, the event keeps its own.
        if (localVariables) {
            running->Event()->SetVariables(localVariables);
        }
        running->Event()->StartEvent(running, eventObject, startingObject);
    }
}

Ref<RunningEvent> GameEventTicker::Prepare(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter,
                                           Ref<SelectedDataHandler> selectedData, bool inPause,
                                           Notify finishedCallback) {
    // Nothing to run counts as finished at once: the starter, or else the callback, hears of it
    // before this returns.
    if (!eventAsset) {
        if (starter) {
            starter->EventEnded();
        } else if (finishedCallback) {
            finishedCallback();
        }
        return nullptr;
    }
    auto gameEvent = BuildEvent<GameEvent>(eventAsset);
    if (selectedData) {
        gameEvent->SetSelectedData(selectedData);
    }
    auto running = Make<RunningEvent>(this, gameEvent, starter, inPause, finishedCallback);
    // Listed before the caller starts the event. One that ends inside its own start calls `Remove`
    // right then, and adding it afterwards would leave a finished entry in the list.
    Add(running);
    return running;
}

void GameEventTicker::Adopt(Ref<GameEvent> gameEvent) {
    // An event adopted twice is listed once; two entries would tick it twice a frame.
    adoptedEvents.AddUnique(gameEvent);
}

void GameEventTicker::Add(Ref<RunningEvent> running) {
    runningEvents.Add(running);
}

void GameEventTicker::Remove(Ref<RunningEvent> running) {
    runningEvents.Remove(running);
}

void GameEventTicker::OnFrame() {
    const float delta = Qarn::Game()->DeltaTime();
    // A running event that ends removes itself from the list while it is walked.
    runningEvents.Walk([delta](const Ref<RunningEvent>& running) { running->Tick(delta); });
    TickAdopted(delta);
}

void GameEventTicker::TickAdopted(float delta) {
    // Adopted events stand still during a pause, whatever `inPause` they were started with, since
    // that flag belongs to `RunningEvent`.
    if (adoptedEvents.IsEmpty() || Qarn::Game()->Paused()) {
        return;
    }
    for (auto gameEvent : adoptedEvents) {
        if (gameEvent->Executing()) {
            gameEvent->Tick(delta);
        }
    }
    // Finished events are dropped after the loop, as removing them inside it would disturb the
    // walk. With their starter gone, no end notice takes them off this list.
    adoptedEvents.RemoveIf([](const Ref<GameEvent>& gameEvent) { return !gameEvent->Executing(); });
}

}  // namespace QarnFramework
