#include "framework/battle/targeting/use_range.h"

#include "engine/scene/component.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

QARN_CLASS(UseRange, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, custom);
}

QARN_CLASS(BattleRangeSetting, BaseData) {
    QARN_STORED(onlyAIControlled, useMin, minRange, useMax, maxRange, useCombatantTrigger, combatantTrigger, raycastLOS,
                moveAIMoveIntoRange, moveAIUseStopAngle, checkHeight, heightCheck, gridSettings);
}

}  // namespace QarnFramework
