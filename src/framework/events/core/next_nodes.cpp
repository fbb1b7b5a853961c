#include "framework/events/core/next_nodes.h"

namespace QarnFramework {

QARN_CLASS(CheckVariableNextNode, CheckVariableBase) {
    QARN_STORED(next);
}

QARN_CLASS(StatusRequirementNextNode, StatusRequirement) {
    QARN_STORED(next);
}

QARN_CLASS(CheckQuestStatusNextNode, CheckQuestStatus) {
    QARN_STORED(next);
}

QARN_CLASS(CheckQuestTaskStatusNextNode, CheckQuestTaskStatus) {
    QARN_STORED(next);
}

QARN_CLASS(InputKeyNextNode, BaseData) {
    QARN_STORED(inputKeyID, next);
}

QARN_CLASS(EquipmentConditionNextNode, BaseData) {
    QARN_STORED(next, useSelectedData, selectedData, equip, id);
}

QARN_CLASS(ChanceEventNextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
}

}  // namespace QarnFramework
