#pragma once

#include <optional>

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
    bool CanTargetBySettings(Ref<Combatant> user, Ref<Combatant> target);
    bool InUseRange(Ref<Combatant> user, Ref<Combatant> target);

private:
    TargetRangeToggle rangeToggle;
};

}  // namespace QarnFramework
