#include "framework/items/slots/shortcut_settings.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSettings, BaseSettings) {
    QARN_STORED(shortcutListCount, keepUnavailableShortcuts, showUnavailableShortcuts, deactivateOn2ndCall,
                hudCheckTimeout, defaultShortcut, autoAddShortcuts, autoArrangeShortcuts, defaultSlotLayouts);
}

}  // namespace QarnFramework
