#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"

namespace QarnFramework {

QARN_CLASS(EquipPartWrapperShortcut, ForwardingShortcut) {
    QARN_HOLDS(equip);
}

}  // namespace QarnFramework
