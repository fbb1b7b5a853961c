#include "framework/combatants/abilities/development_leaf.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LearnCost, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(type, consume, costValue, item, showFlyingText, showConsole);
}

QARN_CLASS(DevelopmentLeaf, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(ownName, ownShortName, ownDescription, finishVariableOrigin, finishVariables, costsNeeded, learnCost,
                learnRequirements);
}

QARN_CLASS(StatusValueLeaf, DevelopmentLeaf) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(costDescription, Per(QarnDataType::Language));
    QARN_STORED_WITH(reqDescription, Per(QarnDataType::Language));
    QARN_STORED(change, showFlyingText, showConsole, ownCostDescription, ownReqDescription);
}

QARN_CLASS(AbilityLeaf, DevelopmentLeaf) {
    QARN_STORED(ability, isGroupAbility, showNotification, showConsole);
}

}  // namespace QarnFramework
