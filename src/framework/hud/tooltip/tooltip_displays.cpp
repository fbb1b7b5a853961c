#include "framework/hud/tooltip/tooltip_displays.h"

namespace QarnFramework {

QARN_CLASS(InformationTooltipHUD, BaseData) {
    QARN_STORED(noEffectTimeText, useTooltipVariables, infoText);
}

QARN_CLASS(DurabilityTooltipHUD, BaseData) {
    QARN_STORED(bar);
}

}  // namespace QarnFramework
