#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Menu::Parts {

/// A list of buttons that call other screens, the save and load menus, the exit question or events.
class ButtonListMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(ButtonListMenuPart);

public:
    bool close = false;
    int guiBoxID = 0;
    float checkTimeout = 1;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<AddBackButton> backButton = MakeDefault();
    List<Ref<ButtonListMenuItem>> item;

    void SetData(Ref<DataObject> data) override;

    // The screen's calls.
    void Show(Ref<MenuScreen> owner) override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool Controlable() override { return IsOpened(); }
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant>) override {}
    void Close(bool closeImmediately) override;
    bool IsClosed() override { return box.IsNull(); }
    void ResetSelection() override { current = 0; }
    void CombatantChoiceClosed(bool canceled) override;

    // The box's calls.
    /// Builds the list again.
    void Show() override;
    bool ShowOKButton(Ref<GUIBox>) override { return false; }
    bool ShowCancelButton(Ref<GUIBox>) override { return false; }
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

    Ref<GUIBox> Box() const { return box; }

private:
    void CheckRequirements();
    void RunItem(int itemIndex);
    void Describe(int index);

    Ref<GUIBox> box;
    int current = 0;
    int combatantChoiceAction = -1;
    List<Ref<ChoiceContent>> choice;
    List<int> choiceAction;  ///< The item behind each entry; -1 for the back entry.
    List<bool> lastCheck;
    float checkTimestamp = -1;
    bool canceled = false;
};

}  // namespace QarnFramework::Menu::Parts
