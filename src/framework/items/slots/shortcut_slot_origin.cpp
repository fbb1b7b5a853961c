#include "framework/items/slots/shortcut_slot_origin.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSlotOrigin, Managed) {
    QARN_HOLDS(combatantList, groupList);
}

}  // namespace QarnFramework
