#pragma once

#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Menu::Parts {

/// An entry of a menu list: the screen it switches to.
class MenuListMenuItem : public BaseData {
    QARN_DECLARE(MenuListMenuItem);

public:
    int screenID = 0;
    Ref<ContentButton> button = MakeDefault();
    bool reqHide = false;
    bool useReq = false;
    int reqID = 0;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();

    bool CheckRequirements(Ref<Combatant> user) const;
    /// None when the ID names no screen.
    Ref<MenuScreen> GetScreen() const;
    void Open();
    void Close();
    bool IsOpen() const;
};

/// A list of screens to switch between: a menu of its own, or a header of tabs whose keys work without focus.
class MenuListMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(MenuListMenuPart);

public:
    int guiBoxID = 0;
    bool isMenu = false;
    bool menuOpenSelected = false;
    bool waitForTransition = true;
    int prevKeyID = 0;
    int nextKeyID = 0;
    GUIBoxAudioType changeAudioType = GUIBoxAudioType::Cursor;
    float keyTimeout = 0.25f;
    float keyHoldTimeout = 0.25f;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<AddBackButton> backButton = MakeDefault();
    List<Ref<MenuListMenuItem>> item;

    // The screen's calls.
    void Show(Ref<MenuScreen> owner) override;
    bool IsOpened() override;
    bool IsFocused() override;
    bool Controlable() override { return isMenu && IsOpened(); }
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void Refresh() override;
    void ChangeCombatant(Ref<Combatant>) override {}
    void Close(bool closeImmediately) override;
    bool IsClosed() override { return box.IsNull(); }
    void ResetSelection() override { current = 0; }

    // The box's calls; a derived list may change any of them.
    bool ShowOKButton(Ref<GUIBox>) override { return false; }
    bool ShowCancelButton(Ref<GUIBox>) override { return false; }
    bool IsOKButtonActive(Ref<GUIBox>) override { return true; }
    bool IsCancelButtonActive(Ref<GUIBox>) override { return true; }
    bool Tick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    bool UnfocusedTick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    bool NotControlableTick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    virtual bool CheckTick(Ref<GUIBox> origin);
    virtual void UseChangeKeys(Ref<GUIBox> origin, int index, int change);
    virtual void SetKeyTimeout();
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox>) override {}
    void OutOfBoxClick(Ref<GUIBox>) override {}
    /// Builds the list again.
    void Show() override;
    void Closed(Ref<GUIBox> origin) override;
    virtual void OpenCurrent(bool keepFocus);
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

    Ref<GUIBox> Box() const { return box; }
    Ref<MenuScreen> CurrentScreen() const { return currentScreen; }

protected:
    void CheckRequirements();
    void Describe(int index);
    bool IsBackEntry(int index) const { return index >= 0 && index < choiceAction.Count() && choiceAction[index] < 0; }

    Ref<GUIBox> box;
    int current = 0;
    int lastOpened = -1;
    List<Ref<ChoiceContent>> choice;
    List<int> choiceAction;  ///< The item behind each entry; -1 for the back entry.
    List<bool> lastCheck;
    float lastTime = 0;
    Ref<MenuScreen> currentScreen;
    bool isTransitioning = false;
    bool transitioningKeepFocus = false;
    float keyTimestamp = 0;
    bool keyHolding = false;
};

}  // namespace QarnFramework::Menu::Parts
