#include "framework/combatants/abilities/development_leaf.h"

namespace QarnFramework {

QARN_CLASS(LearnCost, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(DevelopmentLeaf, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
}

QARN_CLASS(StatusValueLeaf, DevelopmentLeaf) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(costDescription, Per(QarnDataType::Language));
    QARN_STORED_WITH(reqDescription, Per(QarnDataType::Language));
}

}  // namespace QarnFramework
