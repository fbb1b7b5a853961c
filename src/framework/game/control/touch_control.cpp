#include "framework/game/control/touch_control.h"

namespace QarnFramework {

QARN_CLASS(TouchControl, Managed) {}

}  // namespace QarnFramework
