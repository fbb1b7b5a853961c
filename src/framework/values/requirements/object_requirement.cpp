#include "framework/values/requirements/object_requirement.h"

namespace QarnFramework {

QARN_CLASS(ObjectRequirement, BaseData) {
    QARN_STORED(useDifficultyCheck, difficultyCheck, useVariableCondition, useObjectVariables, variableCondition,
                useQuestCondition, questCondition);
}

}  // namespace QarnFramework
