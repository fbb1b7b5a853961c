#include "framework/hud/elements/status_parts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(FactionTextHUD, HUDStatusPart) {
    QARN_STORED(enableTooltip, factBen, text);
}
QARN_CLASS(CastTimeHUD, HUDStatusPart) {
    QARN_STORED(reverseValue, useBar, bar, text, timeFormat, percentFormat);
}
QARN_CLASS(PortraitHUD, HUDStatusPart) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(position, anchor, relativeTo, scaleType, setSize, imageSize);
}
QARN_CLASS(GridMoveRangeHUD, HUDStatusPart) {
    QARN_STORED(origin, usePreviewBlink, previewPositiveFormat, previewNegativeFormat, useBar, bar, text, format,
                percentFormat);
}

}  // namespace QarnFramework
