#include "framework/combatants/abilities/ability_selection.h"

#include "framework/battle/actions/base_action.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(AbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level);
}

QARN_CLASS(ActiveAbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level);
}

}  // namespace QarnFramework
