#include "framework/combatants/scene/auto_animation_setting.h"

namespace QarnFramework {

QARN_CLASS(MoveAnimations, BaseData) {
    QARN_STORED_WITH(walkID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(runID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(sprintID, Id(QarnDataType::AnimationType));
}

}  // namespace QarnFramework
