#pragma once

#include "framework/menu/core/combatant_menu_part.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework::Menu::Parts {

/// Shows the combatant last picked in the screen's group part.
class GroupCombatantMenuPart : public PagedCombatantMenuPart {
    QARN_DECLARE(GroupCombatantMenuPart);

public:
    int guiBoxID = 0;
    GroupMenuCombatantScope scope = GroupMenuCombatantScope::Both;
    Ref<BaseCombatantInformationDisplay> infoDisplay = MakeDefault();

    /// Shows `shown` when it came from a list that this part follows.
    void SetCombatant(Ref<QarnFramework::Combatant> shown, GroupMenuCombatantScope origin);
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    /// It follows the group part, not the screen's user.
    void ChangeCombatant(Ref<QarnFramework::Combatant>) override {}

protected:
    Ref<BaseCombatantInformationDisplay> Display() override { return infoDisplay; }
    int BoxSettingID() override { return guiBoxID; }
    Ref<DialogueContent> NewPage() override;
    void UpdatePage(Ref<DialogueContent> content) override;
    bool OwnBoxCancelOnly() override { return false; }

private:
    Ref<QarnFramework::Combatant> combatant;
};

}  // namespace QarnFramework::Menu::Parts
