/*
 * Runs a project-wide event built from an asset, either on request through Call or from Tick,
 * which polls an input key or counts up game time. Both ways load the event on first need, hold a
 * blocking event back while control is in another event, and meet in Start. From there until
 * EventEnded comes back, eventStarted makes Call refuse and passes every Tick on to the running
 * event. A start that does not come leaves its reason in the play trace.
 */
#include "framework/events/core/global_event.h"

#include "framework/core/data/event_asset.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(GlobalEvent, BaseIndexData) {
    QARN_STORED(name, eventAsset, type, timeout);
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(inOldScene, beforeFade, sceneLoadType, gameState, variables);
    QARN_HOLDS(gameEvent);
    QARN_MEANS(name, "The event's name in lists.");
    QARN_MEANS(eventAsset, "The event file that runs.");
    QARN_MEANS(type,
               "When it runs: when a control map or step calls it, every `timeout` seconds, while `keyID` has input, "
               "or during scene changes by `inOldScene`, `beforeFade` and `sceneLoadType`.");
    QARN_MEANS(timeout,
               "Seconds of game time between two tries of an automatic event; while it runs, the count waits.");
    QARN_MEANS(keyID, "The input key that starts a key event.");
    QARN_MEANS(inOldScene, "A scene change event runs while the old scene is still open; off, in the new one.");
    QARN_MEANS(beforeFade, "A scene change event runs before the screen fades; off, after it.");
    QARN_MEANS(sceneLoadType,
               "Which scene loads start a scene change event: any, a plain scene change, a battle, a new game or a "
               "loaded game.");
    QARN_MEANS(gameState, "The game states an automatic or key event needs to start.");
    QARN_MEANS(variables,
               "The variable conditions an automatic, key or scene change event needs to start; a called event does "
               "not check them.");
}

void GlobalEvent::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    eventAsset->Upgrade(data, "eventAsset");
}

// Builds the event once and keeps it for later starts. Without an asset gameEvent stays null, so
// callers must test it, and the next call tries again.
void GlobalEvent::LoadEvent() {
    if (gameEvent) {
        return;
    }
    if (auto asset = eventAsset->Get()) {
        gameEvent = BuildEvent<GameEvent>(asset);
    }
}

bool GlobalEvent::Call(Ref<Managed> startingObject) {
    if (eventStarted) {
        if (PlayTrace::Events()) {
            TraceNotStarted("its event runs already");
        }
        return false;
    }
    LoadEvent();
    // The null test has to stand first, since BlockedByEvent reads gameEvent without a test of its
    // own.
    if (!gameEvent || BlockedByEvent()) {
        if (PlayTrace::Events()) {
            TraceHeldBack();
        }
        return false;
    }
    Start(startingObject);
    return true;
}

void GlobalEvent::Tick(float delta) {
    if (eventStarted) {
        // gameEvent cannot be null here: eventStarted is set in Start alone, and both of its
        // callers have tested the event before.
        gameEvent->Tick(delta);
        return;
    }
    if (type == GlobalEventType::Key) {
        // Tried on every tick with input, so a key that still has input when the event ends starts
        // it again if the conditions hold.
        if (Qarn::InputKeys()->Get(keyID)->GetButton()) {
            CallIfConditionsHold();
        }
    } else if (type == GlobalEventType::Auto) {
        timer += delta;
        if (timer >= timeout) {
            CallIfConditionsHold();
            // The count restarts from zero whether or not the event started, and what ran over is
            // dropped: with a timeout of 1 and ticks of 0.4, the try comes at 1.2 and the next one
            // another 1.2 later.
            timer = 0;
        }
    }
}

void GlobalEvent::CallIfConditionsHold() {
    // Tested before LoadEvent, so an event whose conditions fail is not built for nothing.
    if (!gameState->Check() || !variables->CheckVariables()) {
        if (PlayTrace::Events()) {
            TraceNotStarted(ConditionFailure(/*withGameState=*/true));
        }
        return;
    }
    LoadEvent();
    if (gameEvent && !BlockedByEvent()) {
        Start(nullptr);
    } else if (PlayTrace::Events()) {
        TraceHeldBack();
    }
}

std::string GlobalEvent::ConditionFailure(bool withGameState) {
    if (withGameState) {
        if (auto failure = gameState->Failure(); !failure.empty()) {
            return "its gameState fails: " + failure;
        }
    }
    // Names the variables without testing them, so this is to be asked only after a check has
    // failed.
    return "its variables fail: " + variables->Failure(Qarn::Game()->Variables());
}

void GlobalEvent::TraceHeldBack() {
    TraceNotStarted(gameEvent ? "its event is a blockingEvent, and a blocking event, or a battle's start or end, runs"
                              : "it has no eventAsset, or its event does not load");
}

void GlobalEvent::TraceNotStarted(const std::string& why) {
    if (why == toldWhy) {
        return;
    }
    toldWhy = why;
    PlayTrace::Write("global event \"" + name + "\" (" + EnumName(type) + "): does not start, since " + why);
}

bool GlobalEvent::BlockedByEvent() {
    return gameEvent->blockingEvent && Qarn::Control()->InEvent();
}

void GlobalEvent::Start(Ref<Managed> startingObject) {
    // Set before StartEvent, because an event that ends within that call clears the flag through
    // EventEnded; set afterwards, it would stay true and block each later start.
    eventStarted = true;
    toldWhy.clear();
    gameEvent->StartEvent(this, startingObject ? startingObject : Ref<Managed>(Qarn::Game()->GetPlayer()));
}

void GlobalEvent::EventEnded() {
    eventStarted = false;
    // Stays true through later starts, so IsFinished tells that the event has ended at least once,
    // not that it is idle now.
    eventFinished = true;
}

}  // namespace QarnFramework
