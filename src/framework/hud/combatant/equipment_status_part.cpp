#include "framework/hud/combatant/equipment_status_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(EquipmentHUD, BaseData) {
    QARN_STORED_WITH(part, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(emptyPart, Per(QarnDataType::Language));
    QARN_STORED_WITH(unavailablePart, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, usePartTooltip, onlyAvailable, onlyContributing, list, off, setSize, size, useBar,
                barType, bar, useUnavailablePart, useEquipVariables, text);
}

}  // namespace QarnFramework
