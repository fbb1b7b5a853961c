#include "framework/combatants/abilities/ability.h"

namespace QarnFramework {

QARN_CLASS(PassiveAbility, BaseData) {
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
}

QARN_CLASS(AbilityLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
}

QARN_CLASS(Ability, BaseLanguageData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(AbilityType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
}

}  // namespace QarnFramework
