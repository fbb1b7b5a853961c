#include "framework/items/shortcuts/item_shortcut.h"

namespace QarnFramework {

QARN_CLASS(ItemShortcut, GoodsShortcut) {
    QARN_HOLDS(item);
}

}  // namespace QarnFramework
