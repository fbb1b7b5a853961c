#include "framework/battle/targeting/target_settings.h"

#include "engine/scene/component.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

QARN_CLASS(TargetSettings, BaseData) {
    QARN_STORED(targetType, targetRange, isDead, targetRangeToggle, notSelf, onlyGroup, noneSelectGridCell,
                targetRaycast, useRange, affectRange, requirement, orientation, autoTarget, ownControlMapTargeting,
                controlMapTargeting);
}

QARN_CLASS(TargetRequirementSettings, BaseData) {
    QARN_STORED(useRequirements, requirement);
}

QARN_CLASS(AutoTargetSettings, BaseData) {
    QARN_STORED(useAutoTarget, autoTarget);
}

QARN_CLASS(TargetOrientationSettings, BaseData) {
    QARN_STORED(checkUserOrientation, horizontalPlane, userFront, userBack, userLeft, userRight, checkTargetOrientation,
                targetFront, targetBack, targetLeft, targetRight);
}

}  // namespace QarnFramework
