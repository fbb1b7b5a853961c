#include "framework/menu/core/group_combatant_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(GroupCombatantMenuPart, PagedCombatantMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(scope, infoDisplay);
    QARN_HOLDS(combatant);
}

}  // namespace QarnFramework::Menu::Parts
