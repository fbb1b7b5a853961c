/*
 * Declares the settings record that slot code reads for its defaults, together with the lists that
 * fill and arrange slots automatically.
 */
#pragma once

#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The project's defaults for shortcut slots.
class ShortcutSettings : public BaseSettings {
    QARN_DECLARE(ShortcutSettings);

public:
    int shortcutListCount = 1;
    bool keepUnavailableShortcuts = true;
    bool showUnavailableShortcuts = false;
    bool deactivateOn2ndCall = false;
    // At 0.1 seconds between checks, a slot's usability is tested about ten times a second.
    float hudCheckTimeout = 0.1f;
    List<Ref<ShortcutSlotAssignment>> defaultShortcut;
    List<Ref<AutoShortcutSlots>> autoAddShortcuts;
    List<Ref<AutoShortcutSlots>> autoArrangeShortcuts;
    Ref<ShortcutSlotLayout> defaultSlotLayouts = MakeDefault();

    std::string FILENAME() override { return "shortcutSettings"; }
};

}  // namespace QarnFramework
