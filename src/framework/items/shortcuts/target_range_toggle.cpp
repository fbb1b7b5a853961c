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

bool TargetSettingsRange::HasPossibleTargets(Ref<Combatant> user,
                                             const std::optional<List<Ref<Combatant>>>& available) {
    auto targets = Targets();
    return targets && targets->HasPossibleTargets(user, available, TargetVariables());
}

List<Ref<Combatant>> TargetSettingsRange::PossibleTargets(Ref<Combatant> user,
                                                          const std::optional<List<Ref<Combatant>>>& available) {
    auto targets = Targets();
    return targets ? targets->GetPossibleTargets(user, available, TargetVariables()) : List<Ref<Combatant>>();
}

bool TargetSettingsRange::CanTargetBySettings(Ref<Combatant> user, Ref<Combatant> target) {
    auto targets = Targets();
    return targets && targets->CanTarget(user, target);
}

bool TargetSettingsRange::InUseRange(Ref<Combatant> user, Ref<Combatant> target) {
    auto targets = Targets();
    return targets && targets->InUseRange(user, target, TargetVariables());
}

bool TargetSettingsRange::IsNoneTarget() {
    return TargetRangeToggle::IsNone(Targets());
}

bool TargetSettingsRange::IsNoneTargetSelection() {
    return TargetRangeToggle::NeedsSelection(Targets());
}

bool TargetSettingsRange::IsSingleTarget() {
    return rangeToggle.IsSingle(Targets());
}

bool TargetSettingsRange::IsGroupTarget() {
    return rangeToggle.IsGroup(Targets());
}

bool TargetSettingsRange::ToggleTargetRange() {
    return rangeToggle.Toggle(Targets());
}

}  // namespace QarnFramework
