#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// Whatever starts an event, or hands control to a dialogue or a scene change, and wants to hear when that is over.
class IEventStarter {
public:
    virtual ~IEventStarter() = default;

    virtual void EventEnded() = 0;
    /// Asks the starter to survive the coming scene load.
    virtual void DontDestroy() {}
    /// The scene load that it survived has finished.
    virtual void OnSceneLoaded() {}
    virtual Ref<Engine::WorldObject> WorldObject() { return {}; }
};

/// A step that its event polls while it waits.
class IStepUpdate {
public:
    virtual ~IStepUpdate() = default;

    /// True when the wait is over. `nextStep` is the exit that the event will take.
    virtual bool Tick(float delta, Ref<BaseEvent> event, int& nextStep) = 0;
};

}  // namespace QarnFramework
