#include "framework/items/slots/group_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(GroupShortcutSlot, Managed) {
    QARN_HOLDS(owner, shortcut);
}

QARN_CLASS(GroupShortcutList, Managed) {
    QARN_HOLDS(group, slots);
}

QARN_CLASS(GroupShortcuts, Managed) {
    QARN_HOLDS(owner, shortcutList);
}

}  // namespace QarnFramework
