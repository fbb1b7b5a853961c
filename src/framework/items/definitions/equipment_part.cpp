#include "framework/items/definitions/equipment_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(EquipableOn, BaseData) {
    QARN_STORED_WITH(equipPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockViewer, Per(QarnDataType::EquipmentPart));
    QARN_STORED(equipType);
}

QARN_CLASS(EquipmentPart, BaseLanguageData) {
    QARN_STORED(hidden, allowUnequip, contribute);
}

}  // namespace QarnFramework
