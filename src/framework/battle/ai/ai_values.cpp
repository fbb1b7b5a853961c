#include "framework/battle/ai/ai_values.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AIString, AICombatantSource) {
    QARN_STORED_WITH(objectID, Plain);
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject);
}

QARN_CLASS(AIFloat, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(type, variableOrigin, multiVariableUseType, isInt, initialValue, offset, isUTC, value, value2,
                rounding);
}

QARN_CLASS(AICombatantSource, BaseData) {
    QARN_STORED(onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets);
}

QARN_CLASS(AIValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
}

QARN_CLASS(AIVariableOrigin, AICombatantSource) {
    QARN_STORED(origin, useObject, objectID, selectedData);
}

QARN_CLASS(AISelectedDataOrigin, AICombatantSource) {
    QARN_STORED(origin, objectID);
}

QARN_CLASS(AISelectedData, AISelectedDataOrigin) {
    QARN_STORED(selectedKey);
}

}  // namespace QarnFramework
