#include "framework/hud/core/hud_instance.h"

namespace QarnFramework {

QARN_CLASS(HUDInstance, Managed) {
    QARN_HOLDS(settings, box, layout, displayObject);
}

}  // namespace QarnFramework
