#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/data_type.h"
#include "framework/core/records/base_data.h"
#include "framework/core/records/markers.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// One piece of a menu screen, and the controller of that piece's boxes.
class BaseMenuPart : public Menu::Parts::CoreMenuPart, public virtual IChoice {
    QARN_DECLARE(BaseMenuPart);

public:
    Ref<MenuScreen> Screen() const { return screen; }
    void SetScreen(Ref<MenuScreen> value) { screen = value; }

    // What the screen calls, from opening to closing.
    virtual void Show(Ref<MenuScreen> owner) = 0;
    virtual bool FocusFirst() { return false; }
    virtual bool ShowFirstDescription() { return false; }
    virtual bool IsOpened() = 0;
    virtual bool IsFocused() = 0;
    virtual bool Controlable() { return false; }
    virtual bool ShouldRefresh() { return markRefresh; }
    virtual void Refresh() = 0;
    virtual void ChangeCombatant(Ref<Combatant> old) = 0;
    virtual void Close(bool closeImmediately) = 0;
    virtual bool IsClosed() = 0;
    virtual void ResetSelection() {}

    /// Asks for one rebuild at the screen's next tick.
    virtual void MarkRefresh() { markRefresh = true; }

    // For the dialogues that a part opens.
    /// Whether things are used on the screen's user, without asking for a target.
    virtual bool OnScreenCombatant() { return false; }
    virtual void CombatantChoiceClosed(bool /*canceled*/) {}
    virtual void SubMenuClosed(bool /*canceled*/) {}

    // For a manager part that redirects this one. The setters answer whether the part supports that.
    virtual QarnDataType TypeDataType() { return QarnDataType::None; }
    virtual void ClearOverrides(bool /*refresh*/) {}
    virtual bool SetOverrideType(Ref<BaseMenuPart> /*backPart*/, const List<int>& /*types*/, bool /*focus*/) {
        return false;
    }
    virtual bool SetOverrideDefaultAction(Ref<BaseMenuPart> /*backPart*/, bool /*backAfterUse*/,
                                          Ref<MenuActionSetting> /*defaultAction*/, bool /*focus*/) {
        return false;
    }

    // Box helpers of parts and of the records that show boxes for them.
    /// Creates the box from its setting when it is missing, closing or closed, and opens it.
    static void OpenBox(Ref<GUIBox>& box, int setting, bool inPause, bool openFocused);
    /// Gives the box its text, name and choices: in place where it shows choices already, so that the scroll position
    /// stays, else in a new content controlled by `controller`.
    static Ref<DialogueContent> ShowChoices(Ref<GUIBox> box, Ref<IChoice> controller, const std::string& text,
                                            const std::string& name, const List<Ref<ChoiceContent>>& choices,
                                            int selection);
    /// Wraps `index` into 0 .. count - 1, as the type keys step; 0 for no entries.
    static int WrappedIndex(int index, int count);

protected:
    /// The screen's user, or none.
    Ref<Combatant> MenuUser() const;
    bool PauseGame() const;
    /// Finishes an open box at once and forgets it, or starts its closing; a box that is not open is left alone.
    static void CloseBox(Ref<GUIBox>& box, bool closeImmediately);
    /// After a successful use: with `closeAfter`, closes the screen, first forgetting what it returns to with
    /// `noReturn`, or every menu with `noReturn` and `all`.
    void CloseAfterUse(bool closeAfter, bool noReturn, bool all);
    /// Marks for refresh whenever `user` changes; none stops listening.
    void WatchUser(Ref<Combatant> user);
    /// Finishes an open box at once and forgets it, or lets it close as an exit, after which it is only forgotten.
    static void ExitBox(Ref<GUIBox>& box, bool closeImmediately);
    /// Forgets the part's box when it is the one that reports its closing.
    static void ForgetClosedBox(Ref<GUIBox>& box, Ref<GUIBox> origin);

    Ref<MenuScreen> screen;
    bool markRefresh = false;

private:
    void UserChanged(Ref<Combatant> user);

    Ref<Combatant> watchedUser;
};

}  // namespace QarnFramework
