#include "framework/game/interactions/move_to_interaction.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MoveToInteractionSettings, BaseData) {
    QARN_STORED_WITH(cancelKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(useMoveToInteraction, defaultInteractionRadius, defaultStopDistance, interactionDistance,
                ignoreHeightDistance, navMeshSampleDistance, navMeshSampleAreaMask, speed, blockPlayer, blockCamera);
}

QARN_CLASS(MoveToInteractionComponent, Component) {
    QARN_HOLDS(combatant, interaction, mover);
}

}  // namespace QarnFramework
