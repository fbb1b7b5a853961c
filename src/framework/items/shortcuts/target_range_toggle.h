#pragma once

#include "framework/battle/fwd.h"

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

}  // namespace QarnFramework
