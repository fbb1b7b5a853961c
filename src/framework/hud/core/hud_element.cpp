#include "framework/hud/core/hud_element.h"

namespace QarnFramework {

QARN_CLASS(HUDElementBounds, BaseData) {
    QARN_STORED(position, anchor, relativeTo, useLastElement, width, isPercentWidth, adjustWidth, height,
                isPercentHeight, adjustHeight);
}

QARN_CLASS(HUDElement, CoreHUDElement) {
    QARN_STORED(box, noFlash, outsideBounds, bounds, showBackground, bg, expandBoundsBG);
}

}  // namespace QarnFramework
