#include "framework/combatants/scene/legacy_animation.h"

namespace QarnFramework {

QARN_CLASS(LegacyAnimation, LegacyAnimationBase) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
}

}  // namespace QarnFramework
