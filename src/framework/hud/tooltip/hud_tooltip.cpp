#include "framework/hud/tooltip/hud_tooltip.h"

namespace QarnFramework {

QARN_CLASS(HUDTooltip, HUDElement) {
    QARN_STORED(type, information, levelPoints, durability, portrait, useRequirements, requirement);
}

}  // namespace QarnFramework
