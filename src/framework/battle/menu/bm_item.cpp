/*
 * Gives battle menu entries their default behaviour: selecting one clears the target highlight of
 * the owner's menu, if there is one, and the back entry steps that menu back, or returns false
 * without a menu.
 */
#include "framework/battle/menu/bm_item.h"

#include "framework/battle/display/target_highlight.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"

namespace QarnFramework {

QARN_CLASS(BMItem, Managed) {
    QARN_HOLDS(content);
}

QARN_CLASS(BackBMItem, BMItem) {}

void BMItem::Selected(Ref<Combatant> owner) {
    if (auto menu = owner->Battle()->BattleMenu()) {
        menu->TargetHighlight()->Clear();
    }
}

bool BackBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = owner->Battle()->BattleMenu();
    if (!menu) {
        return false;
    }
    menu->Back();
    return true;
}

}  // namespace QarnFramework
