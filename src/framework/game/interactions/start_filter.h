#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// Decides which of the objects that enter or touch a volume set it off: by default, the player.
struct StartFilter {
    bool startByCollider = true;
    bool startByTrigger = true;
    bool startByRootObject = false;
    bool useOtherObject = false;
    Ref<EventStartObject> startObjectCheck;

    bool CheckStartObject(Ref<WorldObject> object);
    bool AcceptsContact(Ref<WorldObject> object);
    bool AcceptsCollider(Ref<WorldObject> object, bool isTrigger);
};

}  // namespace QarnFramework
