#include "framework/hud/combatant/value_status_parts.h"

namespace QarnFramework {

QARN_CLASS(ValueStatusPart, BaseData) {
    QARN_STORED(useBar, bar, text, percentFormat);
}

QARN_CLASS(DelayTimeHUD, ValueStatusPart) {
    QARN_STORED(reverseValue, timeFormat);
}

QARN_CLASS(ActionTimeHUD, ValueStatusPart) {
    QARN_STORED(invertTime, format);
}

QARN_CLASS(TimebarHUD, ValueStatusPart) {
    QARN_STORED(usedTB, timeFormat);
}

QARN_CLASS(InventorySpaceHUD, ValueStatusPart) {
    QARN_STORED(spaceFormat);
}

QARN_CLASS(ActionsPerTurnHUD, BaseData) {
    QARN_STORED(invertUsedActions, origin, usePreviewBlink, previewPositiveFormat, previewNegativeFormat, useBar, bar,
                text, format);
}

}  // namespace QarnFramework
