#include "framework/battle/display/highlight_world_object_setting.h"

namespace QarnFramework {

QARN_CLASS(HighlightWorldObjectSetting, BaseData) {
    QARN_STORED(useCursor, cursorModel, cursorMount, useBlink, blinkChildren, blink, useBlinkHUD, blinkHUD);
}

}  // namespace QarnFramework
