#include "framework/game/interactions/interaction_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(InteractionSettings, BaseData) {
    QARN_STORED_WITH(interactKey, Id(QarnDataType::InputKey));
    QARN_STORED(keyStartClick, maxSteps, clickStartType, maxClickDistance, clickLayerMask, clickRayDistance,
                clickFromRoot, clickInChildren, addIC, icModel, icMount, moveToInteraction);
}

}  // namespace QarnFramework
