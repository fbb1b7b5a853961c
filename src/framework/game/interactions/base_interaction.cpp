#include "framework/game/interactions/base_interaction.h"

namespace QarnFramework {

QARN_CLASS(BaseInteraction, BaseConditionComponent) {
    QARN_STORED(startType, inBlockedControl, customType, autoStartAfter, allowClick, overrideClickDistance,
                maxClickDistance, useMoveToInteraction, destinationObject, overrideInteractionRadius, interactionRadius,
                overrideStopDistance, stopDistance, overrideMoveToSpeed, moveToSpeed, keyToPress, keyPressInTrigger,
                keyPressWhileColliding, dropType, dropItem, dropAbility, consumeDrop, horizontalPlane, useFront,
                useBack, useLeft, useRight);
    QARN_HOLDS(droppedShortcut);
}

QARN_CLASS(InteractionForwarder, BaseInteraction) {
    QARN_STORED(baseInteraction);
}

}  // namespace QarnFramework
