#include "framework/hud/core/hud_click_action.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BaseHUDClickAction, BaseData) {
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(callScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(screenReqID, Id(QarnDataType::Requirement));
    QARN_STORED(gameEvent, closeScreen, screenUseReq, hudToggle, clickReleaseAfter, clickConsume, clickClip, channel,
                clickVolume);
}

QARN_CLASS(HUDClickAction, BaseHUDClickAction) {
    QARN_STORED(clickType);
}

QARN_CLASS(HUDCombatantClickAction, BaseHUDClickAction) {
    QARN_STORED(clickType, closeScreenChange);
}

}  // namespace QarnFramework
