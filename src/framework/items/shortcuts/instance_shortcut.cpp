#include "framework/items/shortcuts/instance_shortcut.h"

namespace QarnFramework {

QARN_CLASS(InstanceShortcut, BaseShortcut) {
    QARN_HOLDS(variableHandler);
}

QARN_CLASS(StackShortcut, InstanceShortcut) {
    QARN_HOLDS(quantityChanged);
}

QARN_CLASS(GoodsShortcut, StackShortcut) {}

}  // namespace QarnFramework
