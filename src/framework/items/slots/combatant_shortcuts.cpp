#include "framework/items/slots/combatant_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(CombatantShortcutList, Managed) {
    QARN_HOLDS(owner, slots);
}

QARN_CLASS(CombatantShortcuts, Managed) {
    QARN_HOLDS(owner, activeShortcut, shortcutList, classShortcutList, defendShortcut, escapeShortcut, noneShortcut,
               gridMoveShortcut, gridOrientationShortcut, gridExamineShortcut);
}

}  // namespace QarnFramework
