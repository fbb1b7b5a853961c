/*
 * Keeps up to three boxes open for a group menu and walks the user from an action, through a
 * member of the first list, to a member of the second. The entries of a list and the members
 * behind them sit in two lists that share one index, so a chosen index leads straight to its
 * combatant. The position in this walk is held by `current`, `current2` and `sortActionIndex`,
 * which decide what the later lists contain and how they look. Some steps wait for a box to close
 * first, and `afterClose` remembers what opens then.
 */
#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/parts/group_menu_item.h"

namespace QarnFramework::Menu::Parts {

/// Arranges the group of the screen's user: an action box of menu items, a first list (the battle group, the reserve
/// or the whole group) and a second list (the members outside it, or another player group). Members can also be
/// dragged between the lists and reordered inside them.
class GroupMenuPart : public BaseMenuPart,
                      public virtual IChoiceSimple,
                      public virtual IDragOrigin,
                      public virtual IChoiceDrop,
                      public virtual IChoiceDragSort {
    QARN_DECLARE(GroupMenuPart);

public:
    // The action box
    bool showActionBox = true;
    // Decides how the action box gives way to the first list: `Same` reuses the box, `One` closes
    // it before the list opens, `Multi` and `Sequence` leave it standing. Cancelling the first
    // list closes it under `Sequence` but not under `Multi`.
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;
    bool useActionTitle = false;
    List<std::string> actionTitle;
    Ref<ContentLayout> actionContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> actionHeaderTexts = MakeDefault();
    List<Ref<GroupMenuItem>> menuItem = {Make<GroupMenuItem>(GroupMenuAction::Change),
                                         Make<GroupMenuItem>(GroupMenuAction::Remove)};

    // The first list
    MenuBoxDisplay displayText = MenuBoxDisplay::Multi;
    int guiBoxID2 = 0;
    bool allowDragSortGroup1 = false;
    bool changeMenuUserGroup1 = false;
    Ref<AddBackButton> backButtonGroup1 = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> headerTextsGroup1 = MakeDefault();
    // Fills the free places of the first list. Its entries have no member behind them.
    Ref<ContentButton> emptySlot = Make<ContentButton>("Empty");

    // The second list
    int guiBoxID3 = 0;
    bool allowDragSortGroup2 = false;
    bool changeMenuUserGroup2 = false;
    // Read only when `displayText` is `One`: the action box then closes together with the first
    // list.
    bool closeTypeBox = false;
    Ref<AddBackButton> backButtonGroup2 = MakeDefault();
    bool useTitleGroup2 = false;
    List<std::string> titleGroup2;
    Ref<HeaderTexts> headerTextsGroup2 = MakeDefault();
    // Used for the free places of a `Transfer` target; for other actions the second list gets no
    // empty slots.
    Ref<ContentButton> emptySlotGroup2 = Make<ContentButton>("Empty");

    // The member entries
    bool enableDrag = false;
    bool enableClick = false;
    // Takes effect only with `enableClick`; otherwise the entries get a count of 0.
    int clickCount = 2;
    bool enableTooltip = false;
    bool ownCombatantChoice = false;
    // Used only when `ownCombatantChoice` is set too; otherwise the layout of the text display
    // settings applies.
    Ref<CombatantChoiceLayout> combatantChoice;
    bool useSortCombatantChoice = false;
    // Layout of the member picked first in a sort. It needs `useSortCombatantChoice`, which also
    // makes the first list show again when the pick changes.
    Ref<CombatantChoiceLayout> sortCombatantChoice;

    void SetData(Ref<DataObject> data) override;

    using BaseMenuPart::Show;
    void ResetSelection() override;
    bool ShowFirstDescription() override;
    bool FocusFirst() override;
    bool IsFocused() override;
    void Refresh() override;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    // Goes by the handles alone: as long as one of them is held, the part does not count as
    // closed, whatever state that box is in.
    bool IsClosed() override { return box.IsNull() && box2.IsNull() && box3.IsNull(); }
    bool Controlable() override { return IsOpened(); }

    void Show() override;
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

    // `ChoiceDropped` changes the group without marking a refresh, so the part marks it here as
    // the origin of the drag.
    void Dropped(Ref<DragInfo> /*drag*/) override { MarkRefresh(); }
    bool DroppedOnCombatant(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/) override { return false; }
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;
    void ChoiceDragSort(Ref<GUIBox> origin, int index, int newIndex) override;

    Ref<GUIBox> ActionBox() const { return box; }
    Ref<GUIBox> FirstList() const { return box2; }
    Ref<GUIBox> SecondList() const { return box3; }
    /// The members behind the entries of the lists; none for empty slots and back entries.
    const List<Ref<Combatant>>& Group1Members() const { return group1Members; }
    const List<Ref<Combatant>>& Group2Members() const { return group2Members; }
    // Index into the first list of the member picked for sorting, or -1 while none is picked.
    int SortPick() const { return sortActionIndex; }

private:
    /// What opens once a box that closed for the next step has finished closing.
    enum class AfterClose : int { Nothing, FirstList, ActionBox, SecondList, FirstListFocusActions };

    Ref<GroupMenuItem> Item() const { return menuItem.GetOr(current); }
    Ref<CombatantChoiceLayout> MemberLayout(bool sortPick) const;
    bool UsesBattleReserve() const;
    Ref<Group> TransferGroup(Ref<GroupMenuItem> item) const;

    // Building the lists
    void CreateActionChoices();
    void CreateGroup1Choices();
    void CreateGroup2Choices();
    Ref<ChoiceContent> MemberChoice(Ref<Combatant> member, Ref<CombatantChoiceLayout> layout, bool active);
    /// Adds `count` empty slots, no more than `InputLimits::groupMenuEmptySlots`, with a warning once.
    void AddEmptySlots(List<Ref<ChoiceContent>>& choices, List<Ref<Combatant>>& members, Ref<ContentButton> button,
                       int count, bool active);
    bool Group2Active(Ref<GroupMenuItem> item, Ref<Combatant> entry, Ref<Combatant> member);
    int BackIndex(Ref<AddBackButton> button, int count) const;

    // Showing the boxes
    void ShowActions(bool focus);
    void ShowGroup1(bool focus);
    void ShowGroup2(bool focus);
    void ShowList(Ref<GUIBox>& target, int setting, const std::string& name, List<Ref<ChoiceContent>>& choices,
                  const List<Ref<Combatant>>& members, int& index, Ref<HeaderTexts> header, bool dragSort, bool focus);
    std::string ListTitle(bool use, const List<std::string>& text);
    void Describe(Ref<GUIBox> origin);
    void ReportMember(Ref<Combatant> member, GroupMenuCombatantScope scope, bool changeUser);
    void CloseForNext(Ref<GUIBox>& target, AfterClose next, GUIBoxClosingBehaviour behaviour);
    void CloseList(Ref<GUIBox>& target);

    // Choosing and cancelling
    void ChooseAction(int index);
    void ChooseGroup1(int index);
    void ChooseGroup2(int index);
    void OpenSecondList();
    void PickSort(int index);
    void ClearSortPick();
    void CancelActions();
    void CancelGroup1();
    void CancelGroup2();
    bool TickItemKeys(Ref<GUIBox> origin);

    // Action box, first list and second list, in that order. With `Same` one box is handed from
    // handle to handle, so a callback learns its role by comparing its origin with these three.
    Ref<GUIBox> box;
    Ref<GUIBox> box2;
    Ref<GUIBox> box3;
    // Index into `menuItem`, and so also into `actionChoice`.
    int current = 0;
    // Index into the first list. The second list is built for the member found here, so it must be
    // set before that.
    int current2 = 0;
    int current3 = 0;
    int sortActionIndex = -1;
    Ref<Combatant> lastDroppedCombatant;
    List<Ref<ChoiceContent>> actionChoice;
    List<Ref<ChoiceContent>> group1Choice;
    List<Ref<ChoiceContent>> group2Choice;
    // Parallel to `group1Choice`: whatever adds an entry there must add a member here, an empty
    // one for slots.
    List<Ref<Combatant>> group1Members;
    List<Ref<Combatant>> group2Members;
    // Index of the back entry, or -1 without one. A selectable index is never negative, so -1
    // matches no choice.
    int group1Back = -1;
    int group2Back = -1;
    AfterClose afterClose = AfterClose::Nothing;
    Ref<QarnFramework::Group> watchedGroup;
    // Shared by both lists, so a warning about one also silences the other.
    bool warnedOfEmptySlots = false;

    void WatchGroup(Ref<QarnFramework::Group> group);
    void GroupChanged(Ref<QarnFramework::Group> group);
};

}  // namespace QarnFramework::Menu::Parts
