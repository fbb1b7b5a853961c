#include "framework/combatants/scene/movement_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MovementSettings, BaseData) {
    QARN_STORED_WITH(moveAI, Id(QarnDataType::MoveAI));
    QARN_STORED_WITH(battleMoveAI, Id(QarnDataType::MoveAI));
    QARN_STORED(min, max, usePositionChange, walkSpeed, runSpeed, sprintSpeed, useMoveAI, useBattleMoveAI,
                ownFindGround, findGround);
}

QARN_CLASS(MoveSpeed, BaseData) {
    QARN_STORED(type, speed);
}

float MoveSpeed::GetSpeed(Ref<Combatant> combatant) {
    if (type == MoveSpeedType::Value) {
        return speed;
    }
    return combatant && combatant->Object() ? combatant->Object()->GetMoveSpeed(type) : 0;
}

}  // namespace QarnFramework
