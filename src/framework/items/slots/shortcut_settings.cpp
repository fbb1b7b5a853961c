/*
 * Registers the shortcut settings with the framework's data macros, naming the fields that are
 * stored and giving each an explanatory text.
 */
#include "framework/items/slots/shortcut_settings.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSettings, BaseSettings) {
    // The macros take the members by name, so renaming a field in the class means renaming it here
    // and in its QARN_MEANS line.
    QARN_STORED(shortcutListCount, keepUnavailableShortcuts, showUnavailableShortcuts, deactivateOn2ndCall,
                hudCheckTimeout, defaultShortcut, autoAddShortcuts, autoArrangeShortcuts, defaultSlotLayouts);
    QARN_MEANS(shortcutListCount,
               "How many lists of shortcut slots each combatant has, for combatants without their own count.");
    QARN_MEANS(keepUnavailableShortcuts,
               "A shortcut the combatant no longer has stays in its slot; off, the slot is emptied.");
    // ShortcutSlot::GetShortcutForVisual reads both flags together, so turning this one on while
    // `keepUnavailableShortcuts` is off changes nothing there.
    QARN_MEANS(showUnavailableShortcuts,
               "With `keepUnavailableShortcuts`, such a shortcut still shows in shortcut HUDs.");
    QARN_MEANS(deactivateOn2ndCall,
               "Using the shortcut that is waiting for its target a second time gives up that use.");
    QARN_MEANS(hudCheckTimeout, "Seconds between two checks of whether a slot's shortcut can be used, for its HUD.");
    QARN_MEANS(defaultShortcut, "The shortcuts put into combatants' slots from the start.");
    QARN_MEANS(autoAddShortcuts, "Which new abilities and items go into combatants' slots by themselves.");
    QARN_MEANS(autoArrangeShortcuts, "The slots whose shortcuts are arranged anew by themselves.");
    QARN_MEANS(defaultSlotLayouts, "How shortcut slots are laid out, for shortcut HUDs without their own layout.");
}

}  // namespace QarnFramework
