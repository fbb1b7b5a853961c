#include "framework/items/shortcuts/base_shortcut.h"

namespace QarnFramework {

QARN_CLASS(BaseShortcut, Managed) {}

QARN_CLASS(ForwardingShortcut, BaseShortcut) {}

}  // namespace QarnFramework
