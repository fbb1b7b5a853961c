#include "framework/combatants/scene/movement_settings.h"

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

}  // namespace QarnFramework
