#include "framework/gui/boxes/tooltip_handler.h"

namespace QarnFramework {

QARN_CLASS(TooltipHandler, Managed) {
    QARN_HOLDS(tooltipContent, forcedTooltipContent, currentPreview, forcedPreview, selectionPreview, highlightedSlot,
               changed, previewBlink, previewChanged);
}

}  // namespace QarnFramework
