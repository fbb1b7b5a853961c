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
}

bool MoveAIChange::Change(Ref<Combatant> combatant) {
    auto moveAI = combatant ? combatant->Object()->MoveAI() : nullptr;
    if (!moveAI) {
        return false;
    }
    if (changeMoveAI) {
        moveAI->ChangeMoveAI(moveID);
    }
    if (changeUseMode) {
        moveAI->SetUseMode(useMode);
    }
    return changeMoveAI || changeUseMode;
}

}  // namespace QarnFramework
