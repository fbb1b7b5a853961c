#include "framework/battle/targeting/selected_targets.h"

namespace QarnFramework {

QARN_CLASS(SelectedTargets, Managed) {
    QARN_HOLDS(owner, ownerGroup, targets, contains, storedTargets);
}

}  // namespace QarnFramework
