#include "framework/hud/core/hud_layout_settings.h"

namespace QarnFramework {

QARN_CLASS(HUDLayoutSettings, BaseData) {
    QARN_STORED(type, offset, relativeTo, layout);
}

}  // namespace QarnFramework
