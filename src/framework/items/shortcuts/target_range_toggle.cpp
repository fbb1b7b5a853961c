#include "framework/items/shortcuts/target_range_toggle.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

bool TargetRangeToggle::IsNone(Ref<TargetSettings> targets) {
    return !targets || targets->IsNoneTarget();
}

bool TargetRangeToggle::NeedsSelection(Ref<TargetSettings> targets) {
    if (!targets || !targets->IsNoneTarget()) {
        return false;
    }
    auto battle = Qarn::Battle();
    if (battle && battle->Grid() && targets->noneSelectGridCell) {
        return true;
    }
    return targets->targetRaycast && targets->targetRaycast->NeedInteraction();
}

bool TargetRangeToggle::IsSingle(Ref<TargetSettings> targets) const {
    if (!targets) {
        return false;
    }
    return targets->targetRangeToggle && toggled ? targets->IsGroupTarget() : targets->IsSingleTarget();
}

bool TargetRangeToggle::IsGroup(Ref<TargetSettings> targets) const {
    if (!targets) {
        return false;
    }
    return targets->targetRangeToggle && toggled ? targets->IsSingleTarget() : targets->IsGroupTarget();
}

bool TargetRangeToggle::Toggle(Ref<TargetSettings> targets) {
    if (!targets || targets->IsNoneTarget() || !targets->targetRangeToggle) {
        return false;
    }
    toggled = !toggled;
    return true;
}

}  // namespace QarnFramework
