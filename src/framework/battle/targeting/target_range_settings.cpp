#include "framework/battle/targeting/target_range_settings.h"

#include "engine/scene/component.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/core/combatant.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

QARN_CLASS(BaseConditionalRange, BaseData) {
    QARN_STORED(range, statusNeeded, statusRequirement, variableCondition);
}

QARN_CLASS(ConditionalUseRange, BaseConditionalRange) {
    QARN_STORED(variableOrigin);
}

QARN_CLASS(ConditionalAffectRange, BaseConditionalRange) {
    QARN_STORED(statusUseTarget, variableOrigin);
}

QARN_CLASS(TargetUseRangeSettings, BaseData) {
    QARN_STORED(ownUseRange, range, conditionalRange);
}

QARN_CLASS(TargetAffectRangeSettings, BaseData) {
    QARN_STORED(type, fromUser, range, conditionalRange);
}

}  // namespace QarnFramework
