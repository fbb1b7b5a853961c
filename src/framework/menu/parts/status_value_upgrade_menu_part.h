#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Lists the next upgrade that the status developments of the screen's user offer for each of its normal status
/// values, and learns the chosen one at once.
class StatusValueUpgradeMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(StatusValueUpgradeMenuPart);

public:
    bool closeAfter = false;
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;
    int guiBoxID2 = 0;

    // Which entries are listed
    bool addUpgradeable = true;
    bool addNotUpgradeable = true;
    bool addNoUpgradeReq = true;
    bool addNoUpgrade = true;
    bool hideMaxed = false;

    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    bool enableTooltip = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::LevelUpCost);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useAdvancedLayout = false;
    Ref<ContentLayout> upgradeableContentLayout;
    Ref<ContentLayout> notUpgradeableContentLayout;
    Ref<ContentLayout> noUpgradeReqContentLayout;
    Ref<ContentLayout> noUpgradeContentLayout;
    bool showLearnQuestion = false;
    Ref<ContentQuestionChoice> learnQuestion;

    void SetData(Ref<DataObject> data) override;

    using BaseMenuPart::Show;
    void ResetSelection() override { current = 0; }
    bool ShowFirstDescription() override;
    bool FocusFirst() override;
    bool IsFocused() override;
    void Refresh() override;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    bool IsClosed() override { return box.IsNull(); }
    bool Controlable() override { return IsOpened(); }

    void Show() override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void QuestionClosed(bool accepted);

    Ref<GUIBox> Box() const { return box; }
    /// The listed upgrades, parallel to the entries of the box; an empty one is the back entry.
    const List<Ref<StatusValueLeafShortcut>>& Upgrades() const { return upgrades; }

private:
    /// What the development offers for the value: the first leaf that fits, a leaf that fails, or none.
    static UpgradeDisplayType StateOf(Ref<StatusValueLeafShortcut> entry, Ref<Combatant> user);
    Ref<StatusValueLeafShortcut> UpgradeOf(int statusID, Ref<Combatant> user);
    bool Listed(UpgradeDisplayType state) const;
    Ref<ContentLayout> LayoutOf(UpgradeDisplayType state) const;
    void CreateChoices();
    void ShowUpgrades();
    void ShowSelection();
    /// Learns the selected upgrade when it can be learned now; true when it was.
    bool Learn();

    Ref<GUIBox> box;
    int current = 0;
    List<Ref<ChoiceContent>> statusChoice;
    List<Ref<StatusValueLeafShortcut>> upgrades;
};

}  // namespace QarnFramework::Menu::Parts
