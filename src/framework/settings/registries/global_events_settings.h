#pragma once

#include "framework/settings/registry.h"

namespace QarnFramework {

/// Events that belong to no scene object, and the copies of them that wait or run during a game.
class GlobalEventsSettings : public Registry<GlobalEvent> {
    QARN_DECLARE(GlobalEventsSettings);

public:
    GlobalEventsSettings();

    /// Makes a fresh copy of every event that starts by itself.
    void InitGlobalEvents();
    /// Drops all copies, running ones too.
    void ClearGlobalEvents();
    /// Runs a copy of any entry, whatever its type and conditions.
    void CallGlobalEvent(int index, Ref<Managed> startingObject);
    void SceneChangeEvents(bool inOldScene, bool beforeFade, SceneLoadType loadType);
    void Tick();

private:
    List<Ref<GlobalEvent>> globalEvent;
    List<Ref<GlobalEvent>> globalEventScene;
    List<Ref<GlobalEvent>> calledGlobalEvents;
};

}  // namespace QarnFramework
