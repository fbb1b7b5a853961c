#include "framework/game/interactions/base_condition_component.h"

namespace QarnFramework {

QARN_CLASS(BaseConditionComponent, SceneID) {
    QARN_STORED(autoDestroy, repeatDestroy, destroyCheckTime, checkObjectVariables, variableCondition,
                setObjectVariables, variableSetter, questCondition);
}

}  // namespace QarnFramework
