#include "framework/battle/systems/phase_combatant_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PhaseCombatantChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(endPhaseKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextCombatantKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(previousCombatantKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(useCombatantChoice, forceAICombatants, showSelectionBox, autoSelect, autoSelectOne, allowBack,
                allowClicking, allowClickingWhileSelected, onlyAvailable, keepOpen, message, addEndPhase, endPhaseFirst,
                endPhaseButton, ownCombatantChoice, combatantChoice, useKeys, channel, endPhaseClip, endPhaseVolume,
                changeCombatantClip, changeCombatantVolume);
    QARN_HOLDS(box, combatants, choice, choiceCombatants, waitList);
}

}  // namespace QarnFramework
