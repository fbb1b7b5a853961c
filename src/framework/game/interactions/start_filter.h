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
    /// Why no contact is ever told to `volume`, in the play trace's words, where `verb` is what anything could do to a
    /// collider ("enter", "touch or enter"); none where one can be. The engine tells a collider's contacts to its own
    /// object and to the object of its rigidbody, so a collider on a child counts only where its rigidbody is on
    /// `volume`.
    static std::optional<std::string> WhyNeverReached(Ref<WorldObject> volume, const char* verb);
};

}  // namespace QarnFramework
