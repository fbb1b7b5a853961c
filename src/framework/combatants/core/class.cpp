#include "framework/combatants/core/class.h"

namespace QarnFramework {

QARN_CLASS(Class, BaseLanguageData) {
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
}

QARN_CLASS(ClassChange, BaseData) {
    QARN_STORED_WITH(newClass, Id(QarnDataType::Class));
}

}  // namespace QarnFramework
