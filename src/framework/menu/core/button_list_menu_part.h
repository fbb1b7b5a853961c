#pragma once

#include "framework/menu/core/choice_list_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// A list of buttons that call other screens, the save and load menus, the exit question or events.
class ButtonListMenuPart : public ChoiceListMenuPart<ButtonListMenuItem> {
    QARN_DECLARE(ButtonListMenuPart);

public:
    bool close = false;
    int guiBoxID = 0;
    float checkTimeout = 1;

    void SetData(Ref<DataObject> data) override;

    // The screen's calls.
    void Show(Ref<MenuScreen> owner) override;
    bool Controlable() override { return IsOpened(); }
    void Close(bool closeImmediately) override;
    void CombatantChoiceClosed(bool canceled) override;

    // The box's calls.
    void Show() override;
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void CheckRequirements();
    void RunItem(int itemIndex);

    int combatantChoiceAction = -1;
    float checkTimestamp = -1;
    bool canceled = false;
};

}  // namespace QarnFramework::Menu::Parts
