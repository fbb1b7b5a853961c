#include "framework/battle/actions/ability_action.h"

namespace QarnFramework {

QARN_CLASS(AbilityAction, TargetRangeAction) {
    QARN_HOLDS(ability);
}

}  // namespace QarnFramework
