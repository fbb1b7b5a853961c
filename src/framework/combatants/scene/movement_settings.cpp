#include "framework/combatants/scene/movement_settings.h"

namespace QarnFramework {

QARN_CLASS(MovementSettings, BaseData) {
    QARN_STORED_WITH(moveAI, Id(QarnDataType::MoveAI));
    QARN_STORED_WITH(battleMoveAI, Id(QarnDataType::MoveAI));
}

}  // namespace QarnFramework
