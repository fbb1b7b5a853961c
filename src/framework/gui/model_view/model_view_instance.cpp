#include "framework/gui/model_view/model_view_instance.h"

namespace QarnFramework {

QARN_CLASS(BaseModelViewInstance, Managed) {
    QARN_HOLDS(clearCall, usedModel, modelInstance, backgroundInstance, cameraInstance, renderTexture);
}

QARN_CLASS(ModelViewInstance, BaseModelViewInstance) {
    QARN_HOLDS(setting);
}

QARN_CLASS(CombatantModelViewInstance, BaseModelViewInstance) {
    QARN_HOLDS(setting);
}

QARN_CLASS(ModelViewCombatant, Managed) {
    QARN_HOLDS(combatant, setting, modelViewInstance);
}

}  // namespace QarnFramework
