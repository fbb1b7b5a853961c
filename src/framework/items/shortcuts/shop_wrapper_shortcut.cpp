#include "framework/items/shortcuts/shop_wrapper_shortcut.h"

namespace QarnFramework {

QARN_CLASS(ShopWrapperShortcut, ForwardingShortcut) {
    QARN_HOLDS(shortcut, shop, quantityChanged);
}

}  // namespace QarnFramework
