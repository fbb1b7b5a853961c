/*
 * Runs global events as copies, so that the registry's entries serve as templates.
 * `InitGlobalEvents` fills one list with auto and key events and another with scene events, while
 * `CallGlobalEvent` adds the copies it starts to a third. `SceneChangeEvents` starts the fitting
 * scene events, `Tick` advances all three lists, and `ClearGlobalEvents` empties them.
 */
#include "framework/settings/registries/global_events_settings.h"

#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/global_event.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(GlobalEventsSettings, Registry<GlobalEvent>) {
    QARN_HOLDS(globalEvent, globalEventScene, calledGlobalEvents);
}

GlobalEventsSettings::GlobalEventsSettings()
    : Registry({.file = "globalEvents", .label = "GlobalEvent", .defaults = {"Default Event"}}) {}

void GlobalEventsSettings::InitGlobalEvents() {
    // Assigning replaces the earlier copies of both lists, but `calledGlobalEvents` is left alone.
    globalEvent = CopiesOf([](const Ref<GlobalEvent>& entry) { return entry->IsAutoType() || entry->IsKeyType(); });
    globalEventScene = CopiesOf([](const Ref<GlobalEvent>& entry) { return entry->IsSceneType(); });
}

List<Ref<GlobalEvent>> GlobalEventsSettings::CopiesOf(FunctionRef<bool(const Ref<GlobalEvent>&)> wanted) {
    List<Ref<GlobalEvent>> copies;
    for (int index = 0; index < Count(); ++index) {
        if (wanted(data[index])) {
            copies.Add(GetCopy(index));
        }
    }
    return copies;
}

void GlobalEventsSettings::ClearGlobalEvents() {
    globalEvent.Clear();
    globalEventScene.Clear();
    calledGlobalEvents.Clear();
}

void GlobalEventsSettings::CallGlobalEvent(int index, Ref<Managed> startingObject) {
    if (!HasEntry(index)) {
        if (PlayTrace::Events()) {
            PlayTrace::Write(
                "global event " + ToString(index) +
                ": is called and does not start, since there is no global event of that index (there are " +
                ToString(Count()) + ")");
        }
        return;
    }
    auto copy = GetCopy(index);
    // A copy whose `Call` returns false is not kept, so it is never ticked from here.
    if (copy->Call(startingObject)) {
        calledGlobalEvents.Add(copy);
    }
}

void GlobalEventsSettings::SceneChangeEvents(bool inOldScene, bool beforeFade, SceneLoadType loadType) {
    for (auto copy : globalEventScene) {
        // Both flags must match exactly, whereas a load type of `All` fits every scene change.
        if (copy->inOldScene != inOldScene || copy->beforeFade != beforeFade ||
            (copy->sceneLoadType != SceneLoadType::All && copy->sceneLoadType != loadType)) {
            continue;
        }
        if (copy->variables->CheckVariables()) {
            copy->Call();
        } else if (PlayTrace::Events()) {
            copy->TraceNotStarted(copy->ConditionFailure(/*withGameState=*/false));
        }
    }
}

void GlobalEventsSettings::Tick() {
    auto game = Qarn::Game();
    // Without a game the copies are still ticked, with a time step of 0.
    const float delta = game ? game->DeltaTime() : 0;
    for (auto copy : globalEvent) {
        copy->Tick(delta);
    }
    for (auto copy : globalEventScene) {
        copy->Tick(delta);
    }
    for (int index = 0; index < calledGlobalEvents.Count();) {
        auto copy = calledGlobalEvents[index];
        // Removal moves the next copy into this position, so `index` stays: when the copy at 1
        // goes, the one at 2 becomes 1 and is looked at next. A copy that finishes during its own
        // tick is removed on the following one.
        if (copy->IsFinished()) {
            calledGlobalEvents.RemoveAt(index);
        } else {
            copy->Tick(delta);
            ++index;
        }
    }
}

}  // namespace QarnFramework
