/*
 * Copies a tooltip-only wrapper, passing content and user to the constructor and setting placement
 * and elements afterwards.
 */
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(TooltipHUDWrapper, HUDWrapper) {
    QARN_HOLDS(tooltip, user);
}

Ref<HUDWrapper> TooltipHUDWrapper::GetCopy() {
    auto copy = Make<TooltipHUDWrapper>(tooltip, user);
    copy->placement = placement;
    copy->SetElements(Elements());
    return copy;
}

}  // namespace QarnFramework
