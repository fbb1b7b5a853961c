#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Menu::Parts {

/// A part that shows its items as the choices of one box, with a back entry. An item whose requirements fail for the
/// screen's user is shown inactive, or not at all; the concrete list decides when they are checked again and what
/// choosing an item does. An `Item` has a `button`, a `reqHide` flag and `CheckRequirements(user)`.
template <class Item>
class ChoiceListMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(ChoiceListMenuPart);

public:
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<AddBackButton> backButton = MakeDefault();
    List<Ref<Item>> item;

    using BaseMenuPart::Show;

    // The screen's calls.
    bool IsOpened() override;
    bool IsFocused() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant>) override {}
    bool IsClosed() override { return box.IsNull(); }
    void ResetSelection() override { current = 0; }

    // The box's calls.
    /// Builds the list again.
    void Show() override = 0;
    bool ShowOKButton(Ref<GUIBox>) override { return false; }
    bool ShowCancelButton(Ref<GUIBox>) override { return false; }
    void Canceled(Ref<GUIBox> origin) override;

    Ref<GUIBox> Box() const { return box; }

protected:
    /// Lists the items that the screen's user may see, then the back entry.
    void CreateChoices();
    /// Creates the box when there is none or it is on its way out, and shows the choices in it at the current one.
    void ShowChoices(int guiBoxID, bool focusable);
    /// Brings the entries' activity up to date. False when an item that hides has changed, so that the list must be
    /// built again.
    bool UpdateActiveEntries();
    void Describe(int index);
    bool IsBackEntry(int index) const { return index >= 0 && index < choiceAction.Count() && choiceAction[index] < 0; }

    Ref<GUIBox> box;
    int current = 0;
    List<Ref<ChoiceContent>> choice;
    List<int> choiceAction;  ///< The item behind each entry; -1 for the back entry.
    List<bool> lastCheck;
};

extern template class ChoiceListMenuPart<ButtonListMenuItem>;
extern template class ChoiceListMenuPart<MenuListMenuItem>;

}  // namespace QarnFramework::Menu::Parts
