#include "framework/combatants/core/combatant_model.h"

namespace QarnFramework {

QARN_CLASS(CombatantModel, BaseData) {
    QARN_STORED(model, modelRoot, boxRadius, spawnOffset);
}

QARN_CLASS(CombatantConditionalModel, BaseData) {
    QARN_STORED(model, useSpawnedScale, needed, req, useObjectVariable, condition);
}

QARN_CLASS(CombatantPortraitSet, BaseData) {
    QARN_STORED(portrait);
}

}  // namespace QarnFramework
