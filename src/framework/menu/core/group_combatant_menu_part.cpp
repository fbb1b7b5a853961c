#include "framework/menu/core/group_combatant_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(GroupCombatantMenuPart, PagedCombatantMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(scope, infoDisplay);
    QARN_HOLDS(combatant);
}

void GroupCombatantMenuPart::SetCombatant(Ref<QarnFramework::Combatant> shown, GroupMenuCombatantScope origin) {
    if (shown == combatant || (scope != GroupMenuCombatantScope::Both && scope != origin)) {
        return;
    }
    combatant = shown;
    MarkRefresh();
}

Ref<DialogueContent> GroupCombatantMenuPart::NewPage() {
    return infoDisplay->GetPage(this, combatant, page);
}

void GroupCombatantMenuPart::UpdatePage(Ref<DialogueContent> content) {
    infoDisplay->UpdatePage(content, combatant, page);
}

}  // namespace QarnFramework::Menu::Parts
