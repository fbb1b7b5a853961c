#include "framework/battle/move_ai/move_ai_change.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MoveAIChange, BaseData) {
    QARN_STORED_WITH(moveID, Id(QarnDataType::MoveAI));
    QARN_STORED(changeMoveAI, changeUseMode, useMode);
}

}  // namespace QarnFramework
