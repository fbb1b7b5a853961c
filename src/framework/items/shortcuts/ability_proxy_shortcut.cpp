#include "framework/items/shortcuts/ability_proxy_shortcut.h"

namespace QarnFramework {

QARN_CLASS(AbilityProxyShortcut, ForwardingShortcut) {
    QARN_HOLDS(shortcut);
}

QARN_CLASS(AbilityLinkShortcut, AbilityProxyShortcut) {}

QARN_CLASS(AbilityLeafShortcut, AbilityProxyShortcut) {
    QARN_HOLDS(setting);
}

}  // namespace QarnFramework
