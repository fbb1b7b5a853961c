#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework::Menu::Parts {

/// A part that browses typed contents in two boxes: the type box lists the types, the content box what the chosen
/// type holds. It carries out how the types are shown (a box of their own, merged, tabs or none at all, switched by
/// keys) and how the two boxes share the screen, and leaves what the entries are to the concrete part.
class TypeBrowserMenuPart : public BaseMenuPart,
                            public virtual IChoiceSimple,
                            public virtual IChoiceDrop,
                            public virtual IDragOrigin {
    QARN_DECLARE(TypeBrowserMenuPart);

public:
    using BaseMenuPart::Show;

    bool IsOpened() override;
    bool IsClosed() override { return typeBox.IsNull() && contentBox.IsNull(); }
    bool Controlable() override { return IsOpened(); }
    bool IsFocused() override;
    bool FocusFirst() override;
    bool ShowFirstDescription() override;
    void Refresh() override;
    void ResetSelection() override;
    void SubMenuClosed(bool canceled) override { CombatantChoiceClosed(canceled); }

    void Show() override;
    void Closed(Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Dropped(Ref<DragInfo> drag) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void CombatantChoiceClosed(bool canceled) override;

    Ref<GUIBox> TypeBox() const { return typeBox; }
    Ref<GUIBox> ContentBox() const { return contentBox; }
    int CurrentType() const { return current; }
    int CurrentContent() const { return current2; }

protected:
    // What the concrete part decides.
    virtual MenuTypeDisplay TypeDisplay() = 0;
    virtual MenuBoxDisplay BoxDisplay() = 0;
    virtual bool HasContentBox() { return true; }
    virtual bool StartFocused() { return false; }
    virtual int TypeBoxSetting() = 0;
    virtual int ContentBoxSetting() = 0;
    virtual void CreateTypeList() = 0;
    virtual void CreateTypeChoices() = 0;
    virtual void CreateContentChoices() = 0;
    virtual std::string TypeTitle() = 0;
    virtual std::string ContentTitle() = 0;
    virtual Ref<HeaderContent> TypeHeader() = 0;
    virtual Ref<HeaderContent> ContentHeader() = 0;
    /// What the description of an entry shows; none for back and all-types entries.
    virtual Ref<IContentSimple> TypeEntryContent(int index);
    virtual Ref<IContentSimple> ContentEntryContent(int index) = 0;
    virtual void UnmarkView() {}
    virtual void UnmarkSelection() {}
    /// The same for marks that belong to the types, when the type box shows them or one is selected there.
    virtual void UnmarkTypesView() {}
    virtual void UnmarkTypeSelection() {}
    /// Whether the content box opens focused where there is no type box.
    virtual bool ContentsOpenFocused() { return true; }
    virtual void Cancel(Ref<GUIBox> origin) = 0;
    virtual void ChooseType(int index) = 0;
    virtual void ChooseContent(int index) = 0;
    /// Shows what choosing the selected content would change for the user.
    virtual void SetSelectionPreview() = 0;
    /// Brings the marks of the user's new content up to date, before a box takes the focus.
    virtual void CheckContentMarks() {}
    virtual GUIBoxAudioType TypeKeysAudio() { return GUIBoxAudioType::Cursor; }
    /// The sub menu that the content entries call; none when they call none.
    virtual Ref<SubMenu> ContentSubMenu() { return {}; }
    /// Whether the part closes after a successful use, and the closing itself.
    virtual bool ClosesAfterUse() { return false; }
    virtual void CloseAfterUse() {}

    // The boxes.
    void ShowTypes(bool openFocused = true);
    void ShowContents(bool openFocused);
    /// Finishes both boxes at once, or starts closing them as an exit.
    void CloseBoxes(bool closeImmediately);
    void ShowDescription(Ref<GUIBox> origin);
    /// The inventory of the screen's user, or none.
    Ref<Inventory> UserInventory() const;
    /// The screen's current sorting for this part's list, else its own.
    Ref<AdvancedContentSorter> SortingFor(Ref<AdvancedContentSorter> own) const;

    // How the two boxes hand over to each other.
    /// After a type entry without sub types to enter was accepted: on to its contents.
    virtual void TypeChosen();
    void ContentCanceled();
    void TypeFocusGained();
    void ContentFocusLost();
    /// Whether the content box follows the cursor in the type box.
    bool ContentsFollowTypes();

    // The sub menu.
    /// Whether the content box's accept key calls the sub menu.
    bool AcceptCallsSubMenu();
    /// Shows the sub menu for the content selected in `origin` when its key is down, or uses that content with the
    /// sub menu entry whose own key is down. True when a key was taken.
    bool TickSubMenuKeys(Ref<GUIBox> origin, Ref<IShortcut> selected, bool asAction);

    /// Moves the type by `change` with wrap-around, as the type keys do.
    void ChangeTypeKey(int change, Ref<GUIBox> origin);
    /// Moves the type when the next or the previous type key is down; true when one was.
    bool TickTypeKeys(Ref<GUIBox> origin, bool useKeys, int nextKey, int prevKey);
    /// The type shown where there is no type entry; -1 for none.
    int ShownTypeID() const { return tmpTypeID; }
    /// Keeps `tmpTypeID` while it is a real type of the list, else takes the list's first.
    void KeepShownType();

    // Types in levels: a type with sub types is entered, and cancelling goes back up.
    /// The registry entry of a type; none where the types have no levels.
    virtual Ref<TypeTreeData> TypeEntry(int /*type*/) { return {}; }
    /// Takes the screen and starts on the start level; with one box for both, the type box takes the content box's
    /// settings.
    void BeginShow(Ref<MenuScreen> owner, int startParent, int& typeBoxID, int contentBoxID);
    /// Keeps of the type list only the level below the current parent, where the parent itself stays when the user
    /// has content of exactly that type.
    void KeepTypeLevel(FunctionRef<bool(int)> hasExactly);
    /// A new selection in the type box: its description, its memory on this level, and the contents that follow it.
    void TypeSelectionChanged(int index);
    /// Accepting a type: the back entry cancels, a type with sub types is entered, any other goes on to its contents.
    void AcceptType(int index, bool mergeSubTypes);
    /// Goes up one level of types and shows them; false on the start level.
    bool LeaveTypeLevel(int startParent);
    /// Goes back from box `from` to box `to` as `display` shares them, showing `to` anew by `showTo` where `from`
    /// becomes it.
    void StepBack(Ref<GUIBox>& from, Ref<GUIBox>& to, MenuBoxDisplay display, FunctionRef<void()> showTo);
    /// Whether a box reports to this part as one of its own.
    virtual bool IsOwnBox(Ref<GUIBox> box) { return !box.IsNull() && (box == typeBox || box == contentBox); }
    /// Follows the changes of `inventory` with `MarkRefresh`, and no longer those of the one followed before.
    void SubscribeInventory(Ref<Inventory> inventory);
    /// Before the content box is built, for boxes that must stand beside it first.
    virtual void BeforeContentsShown() {}
    /// After the content box has its entries, before it reacts to having the focus.
    virtual void ContentsShown() {}
    /// Cancelling: the type box goes up one level while it can; the content box hands back to the type box; anything
    /// else returns to the overriding part or closes the screen.
    void CancelBrowsing(Ref<GUIBox> origin, int startParent);
    /// The content title with "%n" replaced by the shown type's name.
    std::string TitleWithType(const List<std::string>& title, bool allTypesShown, Ref<ContentButton> allTypeButton);
    /// A new tab of the content box.
    void ShowTab(int index, Ref<GUIBox> box);
    // Using the listed shortcuts.
    /// Whether accepting an entry does something: its sub menu opens, or the action can be used on it. A use needs
    /// besides something usable in the field, aimed at no enemy, by a user who is not in an action.
    bool EntryActive(Ref<IShortcut> shortcut, Ref<MenuActionSetting> action) {
        return EntryHindrance(shortcut, action) == nullptr;
    }
    /// Why accepting an entry does nothing: the first test of `EntryActive` that fails, or null.
    const char* EntryHindrance(Ref<IShortcut> shortcut, Ref<MenuActionSetting> action);
    /// Tells the play trace, while it follows events, why a listed entry shows inactive; each entry's cause is told
    /// once, until it shows active or inactive for another.
    void TraceEntry(Ref<IShortcut> shortcut, const char* why);
    /// Marks for refresh once whenever the user's action state leaves or comes back to available.
    void WatchActionState();
    /// Marks for refresh when the reuse times of `user` change; none stops listening.
    void SubscribeReuseTime(Ref<Combatant> user);
    /// The action that accepting an entry runs: the override one when set.
    Ref<MenuActionSetting> EntryAction(Ref<MenuActionSetting> own) const {
        return overrideDefaultAction ? overrideDefaultAction : own;
    }
    /// Accepting a content entry: the back entry cancels, else the sub menu opens or the action runs on it.
    void AcceptContent(Ref<IShortcut> shortcut, Ref<MenuActionSetting> action, bool animate);
    /// After a use that worked: back to the overriding part, close, or refresh.
    void UsedOnce();
    /// Gives the entry the shortcut's drag wrapper when it is wanted, with the level points elements on it when
    /// `levelPoints` is set.
    void SetEntryDrag(Ref<ChoiceContent> entry, Ref<IShortcut> shortcut, bool wanted, bool levelPoints,
                      HUDWrapperPlacement placement, const List<Ref<HUDLevelPoints>>& elements);
    /// Shows what using the selected content would change; none removes the preview.
    void ShowUsePreview(Ref<IShortcut> selected, bool asTooltip);
    bool BacksToOverridePart() const { return overrideDefaultAction && overrideBackAfterUse && overrideBackPart; }
    void ClearUseOverrides(bool refresh);
    bool SetUseOverrideType(Ref<BaseMenuPart> backPart, const List<int>& types, bool focus);
    bool SetUseOverrideAction(Ref<BaseMenuPart> backPart, bool backAfterUse, Ref<MenuActionSetting> action, bool focus);

    // Transfers that a drop starts.
    /// Starts the quantity selection of `call`, or the one of its mode from the GUI settings without one.
    static void CallQuantity(Ref<QuantityCall> call, Ref<QuantityData> data);
    /// Moves a stack, or as much of it as the other inventory takes; what does not fit stays where it was. Returns
    /// the quantity moved.
    static int MoveStack(Ref<Inventory> from, Ref<Inventory> to, Ref<IShortcut> shortcut);
    /// Whether `owner` wears that very piece, not only one like it.
    static bool Wears(Ref<Combatant> owner, Ref<EquipShortcut> equip);
    /// Takes a worn piece off into its owner's inventory; false when it may not come off, or stays on. A piece that
    /// is not worn needs nothing.
    static bool TakeOffIntoInventory(Ref<Combatant> owner, Ref<EquipShortcut> equip);

    Ref<GUIBox> typeBox;
    Ref<GUIBox> contentBox;
    List<int> typeList;
    List<Ref<ChoiceContent>> typeChoice;
    List<int> typeAction;
    List<Ref<ChoiceContent>> contentChoice;
    int current = 0;
    int current2 = 0;
    int tmpTypeID = -1;

    int currentParentType = -1;
    OrderedMap<int, int> lastTypeSelection;

    // Another part's redirection of this one.
    Ref<MenuActionSetting> overrideDefaultAction;
    std::optional<List<int>> overrideTypes;
    Ref<BaseMenuPart> overrideBackPart;
    bool overrideBackAfterUse = false;

private:
    std::unordered_map<std::string, const char*> tracedEntries;
    Ref<Inventory> subscribedInventory;
    bool inActionRefresh = false;
    Ref<Combatant> reuseTimeUser;
};

}  // namespace QarnFramework::Menu::Parts
