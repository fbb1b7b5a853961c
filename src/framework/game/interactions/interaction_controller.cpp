#include "framework/game/interactions/interaction_controller.h"

namespace QarnFramework {

QARN_CLASS(InteractionController, Component) {
    QARN_STORED(interactWithNearest, nearestIgnoreHeightDistance, nearestOffset);
    QARN_HOLDS(list);
}

}  // namespace QarnFramework
