#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(ShortcutHUDWrapper, HUDWrapper) {
    QARN_HOLDS(shortcut, user, clickCheck);
}

}  // namespace QarnFramework
