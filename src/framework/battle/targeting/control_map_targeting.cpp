#include "framework/battle/targeting/control_map_targeting.h"

namespace QarnFramework {

QARN_CLASS(ControlMapTargeting, BaseData) {
    QARN_STORED(onlyCursorOverTarget, cursorOverInRange, useCursorOverTarget, useAutoTarget, autoTargetOnly,
                useGroupTarget, useIndividualTarget, prioritizeRaycast, noTargetSelection, needTargets);
}

}  // namespace QarnFramework
