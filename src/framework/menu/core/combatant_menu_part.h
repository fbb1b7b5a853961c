#pragma once

#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/combatant_information_display.h"

namespace QarnFramework::Menu::Parts {

/// A box of combatant pages that the player leafs through. Cancelling in it closes the whole screen.
class PagedCombatantMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(PagedCombatantMenuPart);

public:
    bool showOkButton = false;
    bool showCancelButton = false;
    bool unfocusedControl = false;  ///< The box takes no focus; its page keys work while others have it.

    void Show(Ref<MenuScreen> owner) override;
    void Show() override;
    void Refresh() override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool IsClosed() override { return !box; }
    void Close(bool closeImmediately) override;

    bool ShowOKButton(Ref<GUIBox>) override { return showOkButton; }
    bool ShowCancelButton(Ref<GUIBox>) override { return showCancelButton; }
    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> origin) override;
    bool NotControlableTick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

    void ChangePage(int change);
    bool UsePageKeys(Ref<GUIBox> origin);
    int Page() const { return page; }

protected:
    PagedCombatantMenuPart() = default;

    virtual Ref<BaseCombatantInformationDisplay> Display() = 0;
    virtual int BoxSettingID() = 0;
    virtual Ref<DialogueContent> NewPage() = 0;
    virtual void UpdatePage(Ref<DialogueContent> content) = 0;
    /// Whether the player is picking a combatant in the box, which takes the accept and cancel keys.
    virtual bool InCombatantChoice() { return false; }
    /// The group part's follower hears cancelling in any box.
    virtual bool OwnBoxCancelOnly() { return true; }
    virtual void PageShown(Ref<DialogueContent> /*content*/) {}

    void ShowPage();
    int PageCount();
    /// Controllable and focusable while it has buttons or several pages to offer.
    void SetBoxControl(bool ignoreUnfocusedControl);

    Ref<GUIBox> box;
    int page = 0;
};

/// A page box whose listed combatants the player can also pick from, for a button of another part.
class SelectingCombatantMenuPart : public PagedCombatantMenuPart, public virtual IChoiceDragSort {
    QARN_DECLARE(SelectingCombatantMenuPart);

public:
    /// Lets the player pick one of the listed combatants for `menuItem`; `menuOrigin` hears how it ended.
    virtual bool StartCombatantSelection(Ref<ButtonListMenuItem> menuItem, Ref<BaseMenuPart> menuOrigin);

    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ChoiceDragSort(Ref<GUIBox> origin, int index, int newIndex) override;

protected:
    SelectingCombatantMenuPart() = default;

    bool InCombatantChoice() override { return !menuItem.IsNull(); }
    void PageShown(Ref<DialogueContent> content) override;

private:
    void EndCombatantChoice(bool canceled);

    int selection = 0;
    Ref<ButtonListMenuItem> menuItem;
    Ref<BaseMenuPart> menuOrigin;
};

/// Shows the screen's user, or some members of the user's group as choices.
class CombatantMenuPart : public SelectingCombatantMenuPart {
    QARN_DECLARE(CombatantMenuPart);

public:
    Ref<CombatantInformationDisplay> infoDisplay = MakeDefault();

    bool StartCombatantSelection(Ref<ButtonListMenuItem> menuItem, Ref<BaseMenuPart> menuOrigin) override;
    void ChangeCombatant(Ref<Combatant>) override { MarkRefresh(); }

protected:
    Ref<BaseCombatantInformationDisplay> Display() override { return infoDisplay; }
    int BoxSettingID() override { return infoDisplay->guiBoxID; }
    Ref<DialogueContent> NewPage() override;
    void UpdatePage(Ref<DialogueContent> content) override;
};

}  // namespace QarnFramework::Menu::Parts
