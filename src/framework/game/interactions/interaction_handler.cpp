#include "framework/game/interactions/interaction_handler.h"

namespace QarnFramework {

QARN_CLASS(InteractionHandler, Managed) {
    QARN_HOLDS(interactions, cursorInteractions, lastHit);
}

}  // namespace QarnFramework
