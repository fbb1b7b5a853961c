#include "framework/battle/systems/phase_combatant_choice.h"

namespace QarnFramework {

QARN_CLASS(PhaseCombatantChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(endPhaseKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextCombatantKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(previousCombatantKeyID, Id(QarnDataType::InputKey));
}

}  // namespace QarnFramework
