#include "framework/combatants/abilities/group_abilities.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/shortcuts/shortcuts_enums.h"

namespace QarnFramework {

QARN_CLASS(ConsoleTextGroupLearning, BaseConsoleText) {}

QARN_CLASS(GroupAbilities, Managed) {
    QARN_HOLDS(owner, learned, changedHandler);
}

}  // namespace QarnFramework
