#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework {

QARN_CLASS(AbilityShortcut, InstanceShortcut) {
    QARN_HOLDS(ability);
}

}  // namespace QarnFramework
