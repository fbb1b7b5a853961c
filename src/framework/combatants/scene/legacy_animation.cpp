#include "framework/combatants/scene/legacy_animation.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(LegacyAnimation, LegacyAnimationBase) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(stopFade);
}

QARN_CLASS(LegacyAnimationBase, BaseData) {
    QARN_STORED(name, setLayer, layer, setSpeed, speedValue, playType, playMode, fade, weight, queueMode, stopAll);
}

}  // namespace QarnFramework
