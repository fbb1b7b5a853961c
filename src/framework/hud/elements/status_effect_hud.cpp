#include "framework/hud/elements/status_effect_hud.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectLabel, BaseData) {
    QARN_STORED(type, position, anchor, relativeTo, noTimeText, text, barBounds, bar);
}
QARN_CLASS(StatusEffectHUD, HUDStatusPart) {
    QARN_STORED_WITH(limitEffectType, Id(QarnDataType::StatusEffectType));
    QARN_STORED(enableTooltip, one, combineStacked, noTimeCycle, limitDisplay, rows, columns, columnFill, spacing,
                setCellSize, cellSize, content);
}

}  // namespace QarnFramework
