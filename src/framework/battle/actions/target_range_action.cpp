#include "framework/battle/actions/target_range_action.h"

namespace QarnFramework {

QARN_CLASS(TargetRangeAction, BaseAction) {}

}  // namespace QarnFramework
