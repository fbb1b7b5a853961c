#include "framework/items/shortcuts/display_shortcut.h"

namespace QarnFramework {

QARN_CLASS(DisplayShortcut, BaseShortcut) {}

QARN_CLASS(CombatantShortcut, DisplayShortcut) {
    QARN_HOLDS(combatant);
}

QARN_CLASS(QuestShortcut, DisplayShortcut) {
    QARN_HOLDS(setting);
}

QARN_CLASS(CustomLootShortcut, BaseShortcut) {
    QARN_HOLDS(settings);
}

}  // namespace QarnFramework
