#include "framework/battle/actions/item_action.h"

namespace QarnFramework {

QARN_CLASS(ItemAction, TargetRangeAction) {
    QARN_HOLDS(item);
}

}  // namespace QarnFramework
