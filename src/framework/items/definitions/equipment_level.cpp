#include "framework/items/definitions/equipment_level.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(EquipmentAbility, BaseData) {
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(ability, learnType, learnPoints, needed, statusRequirement);
}

QARN_CLASS(EquipmentLevel, BaseData) {
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(lvlPoints, initGameEvent, equipGameEvent, unequipGameEvent, ownDescription, ownModel, modelSettings,
                ownPrice, price, ownEquipRequirements, equipRequirements, useDurability, autoInitDurability,
                durabilityType, maxDurability, svBonusType, svBonusCount, svBonusAddPrevious, randomSVBonus,
                atkAttrBonusType, atkAttrBonusCount, atkAttrBonusAddPrevious, randomAtkAttrBonus, defAttrBonusType,
                defAttrBonusCount, defAttrBonusAddPrevious, randomDefAttrBonus, setAtkAttribute, setDefAttribute,
                bonus);
    QARN_STORED(effectUseEquipVariables, autoEffects, equipmentAbility, battleSound, variableUsePrevious,
                variableSettings);
}

QARN_CLASS(EquipRequirements, BaseData) {
    QARN_STORED(autoUnequip, needed, statusRequirement);
}

}  // namespace QarnFramework
