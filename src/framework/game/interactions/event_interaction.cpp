#include "framework/game/interactions/event_interaction.h"

namespace QarnFramework {

QARN_CLASS(RepeatingInteraction, BaseInteraction) {
    QARN_STORED(repeatExecution, deactivateAfter, timeBefore, timeAfter);
}

QARN_CLASS(EventInteraction, RepeatingInteraction) {
    QARN_STORED(eventAsset, interactionType, turnToEvent, turnToPlayer, stopOnDestroy, actor, waypoint, model,
                audioClip);
    QARN_HOLDS(gameEvent);
}

QARN_CLASS(VariableEvent, RepeatingInteraction) {}

}  // namespace QarnFramework
