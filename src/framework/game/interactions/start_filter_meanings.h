#pragma once

/// What the keys of a `StartFilter` mean in play, for the data reference: interactions and areas share them.
namespace QarnFramework::StartFilterMeaning {

template <class Owner>
void Keys(ClassBuilder& builder) {
    using Self = Owner;
    QARN_MEANS(startByCollider, "Solid colliders that enter or touch it can set it off.");
    QARN_MEANS(startByTrigger, "Trigger volumes that enter it can set it off.");
    QARN_MEANS(startByRootObject, "Only an object at the top of its hierarchy sets it off, not one of its children.");
    QARN_MEANS(useOtherObject,
               "Objects that pass `startObjectCheck` set it off, in place of the player and the player's children.");
    QARN_MEANS(startObjectCheck, "Which objects may set it off, with `useOtherObject`.");
}

}  // namespace QarnFramework::StartFilterMeaning
