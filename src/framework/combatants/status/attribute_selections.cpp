#include "framework/combatants/status/attribute_selections.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AttackAttributeSelection, BaseData) {
    QARN_STORED_WITH(index, Id(QarnDataType::AttackAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::AttackAttributes, "index"));
}

QARN_CLASS(DefenceAttributeSelection, BaseData) {
    QARN_STORED_WITH(index, Id(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::DefenceAttributes, "index"));
}

QARN_CLASS(AtkAttrStartValue, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
    QARN_STORED(startValue);
}

QARN_CLASS(DefAttrStartValue, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(startValue);
}

}  // namespace QarnFramework
