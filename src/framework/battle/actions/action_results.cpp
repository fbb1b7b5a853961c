#include "framework/battle/actions/action_results.h"

namespace QarnFramework {

QARN_CLASS(ActionResultCounts, Managed) {}

QARN_CLASS(ActionResults, ActionResultCounts) {
    QARN_HOLDS(counter);
}

QARN_CLASS(ActionResultsPredetermined, ActionResultCounts) {
    QARN_HOLDS(combatantResult);
}

}  // namespace QarnFramework
