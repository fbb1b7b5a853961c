#pragma once

#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/menu/core/choice_list_menu_part.h"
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
class MenuListMenuPart : public ChoiceListMenuPart<MenuListMenuItem> {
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

    // The screen's calls.
    void Show(Ref<MenuScreen> owner) override;
    bool Controlable() override { return isMenu && IsOpened(); }
    bool FocusFirst() override;
    void Close(bool closeImmediately) override;

    // The box's calls; a derived list may change any of them.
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
    void Show() override;
    void Closed(Ref<GUIBox> origin) override;
    virtual void OpenCurrent(bool keepFocus);
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;

    Ref<MenuScreen> CurrentScreen() const { return currentScreen; }

protected:
    void CheckRequirements();

    int lastOpened = -1;
    float lastTime = 0;
    Ref<MenuScreen> currentScreen;
    bool isTransitioning = false;
    bool transitioningKeepFocus = false;
    float keyTimestamp = 0;
    bool keyHolding = false;
};

}  // namespace QarnFramework::Menu::Parts
