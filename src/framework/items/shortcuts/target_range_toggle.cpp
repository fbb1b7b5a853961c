/*
 * Answers what a shortcut may target and hands its actions on to the combatant's queue.
 * `TargetSettingsRange` asks the shortcut for its target settings anew on each call, so the
 * answers follow whatever is in use at that moment, while the switch between single and group
 * stays with the shortcut. Missing settings give false or an empty list, except in `IsNoneTarget`,
 * where they count as having no target.
 */
#include "framework/items/shortcuts/target_range_toggle.h"

#include "framework/battle/actions/target_range_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

bool TargetRangeToggle::IsNone(Ref<TargetSettings> targets) {
    return !targets || targets->IsNoneTarget();
}

// Missing settings need no selection, although `IsNone` is true for them.
bool TargetRangeToggle::NeedsSelection(Ref<TargetSettings> targets) {
    if (!targets || !targets->IsNoneTarget()) {
        return false;
    }
    auto battle = Qarn::Battle();
    // The cell choice counts only in a battle with a grid; elsewhere the raycast settings decide
    // alone.
    if (battle && battle->Grid() && targets->noneSelectGridCell) {
        return true;
    }
    return targets->targetRaycast && targets->targetRaycast->NeedInteraction();
}

bool TargetRangeToggle::IsSingle(Ref<TargetSettings> targets) const {
    if (!targets) {
        return false;
    }
    // The swap needs both the permission in the settings and the switch. With group targets and
    // the range switched, `IsSingle` is true and `IsGroup` false. Testing the permission again
    // here means that a switch made earlier has no effect on settings that do not allow it.
    return targets->targetRangeToggle && toggled ? targets->IsGroupTarget() : targets->IsSingleTarget();
}

bool TargetRangeToggle::IsGroup(Ref<TargetSettings> targets) const {
    if (!targets) {
        return false;
    }
    return targets->targetRangeToggle && toggled ? targets->IsSingleTarget() : targets->IsGroupTarget();
}

// A refused call returns false and leaves the range as it was.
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

// Works on the caller's own list. Without settings the list is left as it is, so callers must go
// by the result and not by what the list holds.
bool TargetSettingsRange::KeepAllowedTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets) {
    auto settings = Targets();
    if (!settings) {
        return false;
    }
    settings->CheckTargets(user, targets, TargetVariables());
    return !targets.IsEmpty();
}

void TargetSettingsRange::QueueOn(Ref<TargetRangeAction> action, Ref<Combatant> user,
                                  const List<Ref<Combatant>>& targets) {
    // The targets go onto the action before it is queued. Without settings it is still queued, but
    // gets no targets here.
    if (auto settings = Targets()) {
        settings->SetTargets(action, user, targets);
    }
    user->Actions()->AddAccess(action, /*newTurn=*/false);
}

// Takes no target settings, which is why it can be static: the action itself chooses from the two
// lists.
void TargetSettingsRange::QueueAutoTargeted(Ref<TargetRangeAction> action, Ref<Combatant> user) {
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    // Fills both lists as seen from the user, so the same call serves a player's combatant and an
    // enemy.
    Qarn::Game()->Combatants()->Get(allies, enemies, user, /*addPlayerGroup=*/true, Range::Battle(), Consider::Ignore,
                                    Consider::Ignore, {});
    action->AutoTarget({}, allies, enemies);
    user->Actions()->AddAccess(action, /*newTurn=*/false);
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
