#include "framework/items/shortcuts/equip_shortcut.h"

namespace QarnFramework {

QARN_CLASS(EquipShortcut, GoodsShortcut) {
    QARN_HOLDS(viewerModelInstance, atkAttr, defAttr, equipment);
}

}  // namespace QarnFramework
