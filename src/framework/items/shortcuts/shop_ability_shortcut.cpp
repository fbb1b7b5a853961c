#include "framework/items/shortcuts/shop_ability_shortcut.h"

namespace QarnFramework {

QARN_CLASS(ShopAbilityShortcut, ForwardingShortcut) {
    QARN_HOLDS(ability);
}

}  // namespace QarnFramework
