#include "framework/hud/core/multi_hud_content.h"

namespace QarnFramework {

QARN_CLASS(MultiHUDContent, Managed) {
    QARN_HOLDS(setting, label);
}

}  // namespace QarnFramework
