#include "framework/items/definitions/start_equipment.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(EquipGain, BaseData) {
    QARN_STORED_WITH(equipID, IdBy("type"));
    QARN_STORED(type, level);
}

QARN_CLASS(StartEquipment, BaseData) {
    QARN_STORED_WITH(equipment, Per(QarnDataType::EquipmentPart));
    QARN_STORED(startLevel, maxLevel);
}

QARN_CLASS(SwitchEquipment, BaseData) {
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(partID2, Id(QarnDataType::EquipmentPart));
}

}  // namespace QarnFramework
