#include "framework/gui/messages/console_handler.h"

namespace QarnFramework {

QARN_CLASS(ConsoleHandler, Managed) {
    QARN_HOLDS(changed, lineAdded);
}

}  // namespace QarnFramework
