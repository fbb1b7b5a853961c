#include "framework/combatants/scene/animation_setting.h"

namespace QarnFramework {

QARN_CLASS(CustomAnimation, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
}

}  // namespace QarnFramework
