#include "framework/menu/core/combatant_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(PagedCombatantMenuPart, BaseMenuPart) {
    QARN_STORED(showOkButton, showCancelButton, unfocusedControl);
    QARN_HOLDS(box);
}

QARN_CLASS(SelectingCombatantMenuPart, PagedCombatantMenuPart) {
    QARN_HOLDS(menuItem, menuOrigin);
}

QARN_CLASS(CombatantMenuPart, SelectingCombatantMenuPart) {
    QARN_STORED(infoDisplay);
}

}  // namespace QarnFramework::Menu::Parts
