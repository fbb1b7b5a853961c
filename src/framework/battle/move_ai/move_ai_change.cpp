/*
 * Applies a stored change of move AI settings, use mode or both to a combatant, each part behind
 * its own switch.
 */
#include "framework/battle/move_ai/move_ai_change.h"

#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MoveAIChange, BaseData) {
    QARN_STORED(changeMoveAI);
    QARN_STORED_WITH(moveID, Id(QarnDataType::MoveAI));
    QARN_STORED(changeUseMode, useMode);
    QARN_MEANS(changeMoveAI, "The combatant's move AI takes the settings `moveID`.");
    QARN_MEANS(moveID, "The move AI settings used from then on, with `changeMoveAI`.");
    QARN_MEANS(changeUseMode, "The move AI's mode is set to `useMode`.");
    QARN_MEANS(useMode,
               "The mode set, with `changeUseMode`: automatic, idle, hunting, fleeing, cautious or protecting.");
}

bool MoveAIChange::Change(Ref<Combatant> combatant) {
    auto moveAI = combatant ? combatant->Object()->MoveAI() : nullptr;
    if (!moveAI) {
        return false;
    }
    // The settings go first, so the stop that `SetUseMode` may cause already runs with the new
    // ones.
    if (changeMoveAI) {
        moveAI->ChangeMoveAI(moveID);
    }
    if (changeUseMode) {
        moveAI->SetUseMode(useMode);
    }
    // Reports which switches are on: setting the mode already in use still gives true.
    return changeMoveAI || changeUseMode;
}

}  // namespace QarnFramework
