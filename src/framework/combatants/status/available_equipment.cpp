#include "framework/combatants/status/available_equipment.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AvailableEquipment, BaseData) {
    QARN_STORED_WITH(equipPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(weapon, Per(QarnDataType::Weapon));
    QARN_STORED_WITH(armor, Per(QarnDataType::Armor));
    QARN_STORED(excludeWeapons, excludeArmors);
}

QARN_CLASS(EquipmentPartChange, BaseData) {
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(change, type);
}

}  // namespace QarnFramework
