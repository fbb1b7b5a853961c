#include "framework/items/shortcuts/command_shortcut.h"

namespace QarnFramework {

QARN_CLASS(CommandShortcut, BaseShortcut) {}

QARN_CLASS(ActionCommandShortcut, CommandShortcut) {}

QARN_CLASS(DefendShortcut, ActionCommandShortcut) {}

QARN_CLASS(EscapeShortcut, ActionCommandShortcut) {}

QARN_CLASS(NoneShortcut, ActionCommandShortcut) {}

}  // namespace QarnFramework
