#include "framework/battle/actions/damage_dealer_action.h"

namespace QarnFramework {

QARN_CLASS(DamageDealerAction, BaseAction) {
    QARN_HOLDS(baseAction, flyingTextTargetObject);
}

}  // namespace QarnFramework
