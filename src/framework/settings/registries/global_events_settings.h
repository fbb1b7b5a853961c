#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/game/scenes/scenes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/registry.h"
#include "framework/values/fwd.h"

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
    /// Fresh copies of the entries that `wanted` picks, in list order.
    List<Ref<GlobalEvent>> CopiesOf(FunctionRef<bool(const Ref<GlobalEvent>&)> wanted);

    List<Ref<GlobalEvent>> globalEvent;
    List<Ref<GlobalEvent>> globalEventScene;
    List<Ref<GlobalEvent>> calledGlobalEvents;
};

}  // namespace QarnFramework
