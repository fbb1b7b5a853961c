#pragma once

#include "engine/scene/component.h"
#include "framework/core/helpers/walked_list.h"
#include "framework/core/notify.h"
#include "framework/events/core/event_starter.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A game event that the ticker runs for an owner that has no place in the scene.
class RunningEvent : public Managed, public virtual IEventStarter {
    QARN_DECLARE(RunningEvent);

public:
    RunningEvent(Ref<GameEventTicker> ticker, Ref<GameEvent> gameEvent, Ref<IEventStarter> starter, bool inPause,
                 Notify finishedCallback);

    void Tick(float delta);
    Ref<GameEvent> Event() const { return gameEvent; }

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

private:
    Ref<GameEventTicker> ticker;
    Ref<GameEvent> gameEvent;
    Ref<IEventStarter> starter;
    bool inPause = false;
    Notify finishedCallback;
};

/// Runs the game events of items, abilities, menus and the like. Without an asset, an event ends at once.
class GameEventTicker : public Component {
    QARN_DECLARE(GameEventTicker);

public:
    void StartEvent(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter, Ref<Managed> startingObject,
                    Ref<SelectedDataHandler> selectedData, bool inPause);
    void StartEvent(Ref<QarnGameEvent> eventAsset, Ref<Managed> startingObject, Ref<SelectedDataHandler> selectedData,
                    std::same_as<bool> auto inPause, Notify finishedCallback) {
        Start(eventAsset, nullptr, startingObject, selectedData, inPause, finishedCallback);
    }
    void StartEvent(Ref<QarnGameEvent> eventAsset, Ref<Managed> eventObject, Ref<Managed> startingObject,
                    Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables, bool inPause,
                    Notify finishedCallback);

    /// Takes over the ticking of an event whose own starter is going away, until the event ends.
    void Adopt(Ref<GameEvent> gameEvent);

    void Add(Ref<RunningEvent> running);
    void Remove(Ref<RunningEvent> running);
    int Count() const { return runningEvents.Count(); }

    void OnFrame() override;

private:
    void Start(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter, Ref<Managed> startingObject,
               Ref<SelectedDataHandler> selectedData, bool inPause, Notify finishedCallback);
    /// Lists a running event for a new game event from the asset, or tells at once that there is nothing to run.
    Ref<RunningEvent> Prepare(Ref<QarnGameEvent> eventAsset, Ref<IEventStarter> starter,
                              Ref<SelectedDataHandler> selectedData, bool inPause, Notify finishedCallback);
    void TickAdopted(float delta);

    /// In order of start; those that end while the frame ticks them leave as from a list walked by index.
    WalkedList<RunningEvent> runningEvents;
    List<Ref<GameEvent>> adoptedEvents;
};

}  // namespace QarnFramework
