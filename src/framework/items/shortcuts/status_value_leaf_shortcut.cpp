#include "framework/items/shortcuts/status_value_leaf_shortcut.h"

namespace QarnFramework {

QARN_CLASS(StatusValueLeafShortcut, BaseShortcut) {
    QARN_HOLDS(setting, value);
}

}  // namespace QarnFramework
