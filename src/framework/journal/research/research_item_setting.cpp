#include "framework/journal/research/research_item_setting.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/content.h"
#include "framework/core/notify.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(ResearchEventSettings, BaseData) {
    QARN_STORED(startGameEvent, cancelGameEvent, finishGameEvent);
}

QARN_CLASS(BaseResearchItem, BaseTypeData) {}

QARN_CLASS(ResearchItemSetting, BaseData) {
    QARN_STORED(type, settings, overrideContent, portrait, limitResearchTimes, researchTimes, duration, durationValue,
                cancelable, cancelRefundCosts, cancelKeepProgress, ownEvents, eventSettings, finishVariableOrigin,
                finishVariables, costsNeeded, learnCost, learnRequirements);
}

}  // namespace QarnFramework
