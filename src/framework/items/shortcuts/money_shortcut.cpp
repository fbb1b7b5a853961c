#include "framework/items/shortcuts/money_shortcut.h"

namespace QarnFramework {

QARN_CLASS(MoneyShortcut, BaseShortcut) {
    QARN_HOLDS(currency, quantityChanged);
}

}  // namespace QarnFramework
