#include "framework/battle/display/target_highlight.h"

namespace QarnFramework {

QARN_CLASS(TargetHighlight, Managed) {
    QARN_HOLDS(owner, shortcut, availableTargets, selectedTargets, useRange, affectRange);
}

}  // namespace QarnFramework
