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
    /// Why the player's object, or one on it, that entered or touched the volume and was not let in was left out, in
    /// the play trace's words; `isTrigger` tells whether the collider that entered is a trigger, and is none for a
    /// touch. Null for any other object, which is not the player, whom the filter waits for by default.
    const char* PlayerLeftOut(Ref<WorldObject> other, std::optional<bool> isTrigger);
};

}  // namespace QarnFramework
