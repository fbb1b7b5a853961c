#pragma once

#include "framework/menu/core/combatant_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Shows the screen's user among the combatants that the user can be changed to.
class MenuUserMenuPart : public SelectingCombatantMenuPart {
    QARN_DECLARE(MenuUserMenuPart);

public:
    bool useFixedIndex = false;
    int menuUserIndex = -1;  ///< -1 is the middle.
    bool limitListLength = false;
    int maximumLength = 5;
    int guiBoxID = 0;
    Ref<CombatantListInformationDisplay> infoDisplay = MakeDefault();

    void ChangeCombatant(Ref<Combatant>) override { MarkRefresh(); }
    /// The shown combatants, the user at its place.
    List<Ref<Combatant>> UserList();
    /// Turns the candidates until `user` stands at its place, and cuts the list to its length.
    List<Ref<Combatant>> ArrangeAroundUser(List<Ref<Combatant>> list, Ref<Combatant> user) const;

protected:
    Ref<BaseCombatantInformationDisplay> Display() override { return infoDisplay; }
    int BoxSettingID() override { return guiBoxID; }
    Ref<DialogueContent> NewPage() override;
    void UpdatePage(Ref<DialogueContent> content) override;
};

}  // namespace QarnFramework::Menu::Parts
