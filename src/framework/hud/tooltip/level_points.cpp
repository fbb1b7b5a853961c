#include "framework/hud/tooltip/level_points.h"

namespace QarnFramework {

QARN_CLASS(HUDLevelPoints, HUDElement) {
    QARN_STORED(type, informationText, useBar, bar, text);
}

QARN_CLASS(LevelPointsTooltipHUD, BaseData) {
    QARN_STORED(bar);
}

}  // namespace QarnFramework
