#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// An interaction that waits before and after its work, and may then repeat or deactivate its object.
class RepeatingInteraction : public BaseInteraction {
    QARN_DECLARE(RepeatingInteraction);

public:
    bool repeatExecution = false;
    bool deactivateAfter = false;
    float timeBefore = 0;
    float timeAfter = 0;

protected:
    void CheckAutoStart();
    Routine PollAutoStart();
    /// The wait after a run, which lasts at least until the next frame.
    RoutineWait WaitAfter() const;
    /// Deactivates the object, starts again or tests the conditions, as set.
    void FinishRun();
};

/// Runs a game event, and ticks it while it runs.
class EventInteraction : public RepeatingInteraction, public virtual IEventStarter {
    QARN_DECLARE(EventInteraction);

public:
    Ref<QarnGameEvent> eventAsset;
    InteractionType interactionType = InteractionType::Event;
    bool turnToEvent = true;
    bool turnToPlayer = false;
    bool stopOnDestroy = false;

    // What the scene supplies to the event's slots, by index
    List<Ref<Transform>> actor;
    List<Ref<Transform>> waypoint;
    List<Ref<Engine::WorldObject>> model;
    List<Ref<AudioClip>> audioClip;

    Ref<GameEvent> Event() const { return gameEvent; }
    bool EventFound() const { return !gameEvent.IsNull(); }
    void LoadEvent();

    InteractionType Type() override { return interactionType; }
    void StartEvent(Ref<Engine::WorldObject> startingObject) override;

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

protected:
    /// Names the event as well.
    std::string TraceName() override;

private:
    Routine RunEvent(Ref<Engine::WorldObject> startingObject);
    Routine EndEvent();
    /// Gives the object back to its scene when the load that it was kept for never came.
    void ReturnToScene();

    Ref<GameEvent> gameEvent;
    bool markSceneChangeDestroy = false;  ///< The object is kept across a scene load for the event's sake.
    bool sceneChangedDestroy = false;     ///< That load has happened.
    Ref<Transform> keptParent;            ///< Where the object hung before it was kept.
};

/// Only sets its variables.
class VariableEvent : public RepeatingInteraction {
    QARN_DECLARE(VariableEvent);

public:
    InteractionType Type() override { return InteractionType::VariableEvent; }
    void StartEvent(Ref<WorldObject> startingObject) override;

    void OnFirstFrame() override;

private:
    Routine SetAfterWaits();
};

}  // namespace QarnFramework
