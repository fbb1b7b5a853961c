/*
 * Keeps one combatant and shows it through the pages of `infoDisplay`; `SetCombatant` stores it,
 * and the two page hooks hand the stored one on together with the current page.
 */
#include "framework/menu/core/group_combatant_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(GroupCombatantMenuPart, PagedCombatantMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(scope, infoDisplay);
    QARN_HOLDS(combatant);
    QARN_MEANS(guiBoxID, "The GUI box of the pages.");
    QARN_MEANS(scope,
               "Which members the part follows as the group part's cursor moves: battle members, the others, or both.");
    QARN_MEANS(infoDisplay, "The pages that show the member.");
}

void GroupCombatantMenuPart::SetCombatant(Ref<QarnFramework::Combatant> shown, GroupMenuCombatantScope origin) {
    // The same combatant again returns early and so causes no refresh. With `scope` at `Both`
    // either origin passes; otherwise the origin must equal `scope`.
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
