#pragma once

#include "framework/battle/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Whether the player has switched a usable shortcut between one target and the whole group, and what the shortcut's
/// targets come to then. A shortcut without target settings targets nothing.
class TargetRangeToggle {
public:
    static bool IsNone(Ref<TargetSettings> targets);
    /// Without targets a use may still need a cell of the grid, or a point that the player clicks.
    static bool NeedsSelection(Ref<TargetSettings> targets);
    /// While the range is switched, single and group swap their answers.
    bool IsSingle(Ref<TargetSettings> targets) const;
    bool IsGroup(Ref<TargetSettings> targets) const;
    /// Switches the range where the targets allow it.
    bool Toggle(Ref<TargetSettings> targets);

private:
    bool toggled = false;
};

/// A shortcut whose target settings decide whom it may target, and its range, which the player may switch between
/// one target and a group. Without target settings it targets nobody.
class TargetSettingsRange : public virtual ITargetRange {
public:
    bool HasPossibleTargets(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& available);
    bool IsNoneTarget() override;
    /// Targets no combatant, but needs a cell or a position to be picked.
    bool IsNoneTargetSelection();
    bool IsSingleTarget() override;
    bool IsGroupTarget() override;
    bool ToggleTargetRange() override;

protected:
    /// The target settings of what is used now; none without.
    virtual Ref<TargetSettings> Targets() = 0;
    /// Whose variables the target settings read, the shortcut's own.
    virtual Ref<IVariableSource> TargetVariables() = 0;

    List<Ref<Combatant>> PossibleTargets(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& available);
    /// Leaves those of the targets that the settings allow; false when none is left.
    bool KeepAllowedTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets);
    /// Gives the action the targets as the settings take them, and queues it.
    void QueueOn(Ref<TargetRangeAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& targets);
    /// Has the action pick its targets among the user's allies and enemies in battle, and queues it.
    static void QueueAutoTargeted(Ref<TargetRangeAction> action, Ref<Combatant> user);
    bool CanTargetBySettings(Ref<Combatant> user, Ref<Combatant> target);
    bool InUseRange(Ref<Combatant> user, Ref<Combatant> target);

private:
    TargetRangeToggle rangeToggle;
};

}  // namespace QarnFramework
