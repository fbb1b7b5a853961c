#include "framework/gui/messages/combatant_names_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantNamesDisplay, BaseData) {
    QARN_STORED_WITH(firstTargetText, Per(QarnDataType::Language));
    QARN_STORED_WITH(combatantText, Per(QarnDataType::Language));
    QARN_STORED_WITH(noCombatantsText, Per(QarnDataType::Language));
    QARN_STORED(onlyFirst, lineSeparation, separation);
}

}  // namespace QarnFramework
