#include "framework/battle/actions/action_cost.h"

namespace QarnFramework {

QARN_CLASS(ActionCost, BaseData) {
    QARN_STORED(useRemaining, cost);
}

}  // namespace QarnFramework
