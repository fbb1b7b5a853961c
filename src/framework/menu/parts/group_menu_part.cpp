/*
 * Runs the group menu's three boxes: the actions, the first list of members and the second list
 * they change places with. `Show` opens the boxes that `display` and `displayText` call for, and
 * selection changes then pass from the actions to the first list and from there to the second. The
 * three indices `current`, `current2` and `current3` hold the selection of each level, also while
 * its box is closed. Where boxes replace one another, `CloseForNext` notes the follower in
 * `afterClose`, and `Closed` opens it once the old box is gone. Changes in the watched group only
 * mark the part, and `Refresh` rebuilds the lists.
 */
#include "framework/menu/parts/group_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/group_combatant_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(GroupMenuPart, BaseMenuPart) {
    QARN_STORED(showActionBox, display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useActionTitle);
    QARN_STORED_WITH(actionTitle, Per(QarnDataType::Language));
    QARN_STORED(actionContentLayout, actionHeaderTexts, menuItem, displayText);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(allowDragSortGroup1, changeMenuUserGroup1, backButtonGroup1, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(contentLayout, headerTextsGroup1, emptySlot);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(allowDragSortGroup2, changeMenuUserGroup2, closeTypeBox, backButtonGroup2, useTitleGroup2);
    QARN_STORED_WITH(titleGroup2, Per(QarnDataType::Language));
    QARN_STORED(headerTextsGroup2, emptySlotGroup2, enableDrag, enableClick, clickCount, enableTooltip,
                ownCombatantChoice, combatantChoice, useSortCombatantChoice, sortCombatantChoice);
    QARN_HOLDS(box, box2, box3, lastDroppedCombatant, actionChoice, group1Choice, group2Choice, group1Members,
               group2Members, watchedGroup);
    QARN_MEANS(showActionBox,
               "The part opens with a box of the actions of `menuItem`; off, it goes straight to the members of the "
               "first action.");
    QARN_MEANS(display,
               "How the actions' box and the first list of members share the screen: the same box, one at a time, both "
               "open, or the list opening once an action is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the actions.");
    QARN_MEANS(useActionTitle, "The actions' box shows `actionTitle` as its title.");
    QARN_MEANS(actionTitle, "The actions' box's title in each language, with `useActionTitle`.");
    QARN_MEANS(actionContentLayout, "How each action is laid out.");
    QARN_MEANS(actionHeaderTexts, "Column headers shown above the actions.");
    QARN_MEANS(menuItem,
               "The actions offered: change or remove battle members, sort them, open a screen or start an event for "
               "one, move one to another group, change the reserve, and back or cancel.");
    QARN_MEANS(displayText,
               "How the first and the second list of members share the screen: the same box, one at a time, both open, "
               "or the second opening once a member is chosen.");
    QARN_MEANS(
        guiBoxID2,
        "The GUI box of the first list: the battle group (or its reserve, or the whole group, as the action needs).");
    QARN_MEANS(allowDragSortGroup1, "The members of the first list can be put in another order by dragging them.");
    QARN_MEANS(changeMenuUserGroup1, "Selecting a member of the first list makes them the screen's user.");
    QARN_MEANS(backButtonGroup1, "Adds a back entry to the first list.");
    QARN_MEANS(useTitle, "The first list's box shows `title` as its title.");
    QARN_MEANS(title, "The first list's title in each language, with `useTitle`.");
    QARN_MEANS(contentLayout, "How the back entries of both lists are laid out.");
    QARN_MEANS(headerTextsGroup1, "Column headers shown above the first list.");
    QARN_MEANS(emptySlot, "What a free place of the first list shows.");
    QARN_MEANS(guiBoxID3,
               "The GUI box of the second list: the members outside the battle group (or the reserve, or the other "
               "group), to change places with.");
    QARN_MEANS(allowDragSortGroup2, "The members of the second list can be put in another order by dragging them.");
    QARN_MEANS(changeMenuUserGroup2, "Selecting a member of the second list makes them the screen's user.");
    QARN_MEANS(closeTypeBox,
               "With the one-at-a-time kind of `displayText`, the actions' box closes too when the second list opens.");
    QARN_MEANS(backButtonGroup2, "Adds a back entry to the second list.");
    QARN_MEANS(useTitleGroup2, "The second list's box shows `titleGroup2` as its title.");
    QARN_MEANS(titleGroup2, "The second list's title in each language, with `useTitleGroup2`.");
    QARN_MEANS(headerTextsGroup2, "Column headers shown above the second list.");
    QARN_MEANS(emptySlotGroup2, "What a free place of the second list shows, when members move to another group.");
    QARN_MEANS(enableDrag, "Members can be dragged with the pointer.");
    QARN_MEANS(enableClick,
               "Members' entries take clicks: `clickCount` clicks within the click time-out use the member's entry as "
               "a shortcut.");
    QARN_MEANS(clickCount, "How many clicks count, with `enableClick`.");
    QARN_MEANS(enableTooltip, "Pointing at a member shows their tooltip.");
    QARN_MEANS(ownCombatantChoice,
               "Members are laid out by `combatantChoice` instead of the text display settings' layout.");
    QARN_MEANS(combatantChoice, "How the members are laid out, with `ownCombatantChoice`.");
    QARN_MEANS(useSortCombatantChoice, "While sorting, the member picked first is laid out by `sortCombatantChoice`.");
    QARN_MEANS(sortCombatantChoice,
               "How the member picked first for sorting is laid out, with `useSortCombatantChoice`.");
}

namespace {

// The part's box references are cleared when a box closes, so null simply counts as not open here.
bool GroupBoxOpened(const Ref<GUIBox>& box) {
    return !box.IsNull() && box->IsOpened();
}

bool GroupBoxFocused(const Ref<GUIBox>& box) {
    return !box.IsNull() && box->Focused();
}

}  // namespace

// Older data

void GroupMenuPart::SetData(Ref<DataObject> data) {
    // Runs before the older keys are looked at, so that what they hold is written last and wins.
    BaseMenuPart::SetData(data);
    // `addBack` alone decides for both lists: without it, the second list's older keys are not
    // looked at either.
    if (data->Contains<bool>("addBack")) {
        backButtonGroup1->DataUpgrade(data, "addBack", "backFirst");
        backButtonGroup2->DataUpgrade(data, "addBackNon", "backFirstNon");
    }
    // The same key also appears as an array in older data. Only that form is converted, into a new
    // button that replaces the present one.
    if (data->ContainsArray<Ref<DataObject>>("emptySlot")) {
        emptySlot = Make<ContentButton>();
        emptySlot->DataUpgrade(data->GetFileArray("emptySlot"));
    }
    // The first list's key shows whether the data is old, and the second list's key is read only
    // along with it.
    if (data->Get("allowDragSortBattle", allowDragSortGroup1)) {
        data->Get("allowDragSortNonBattle", allowDragSortGroup2);
    }
    if (auto battle = data->GetFile("battleHeaderTexts")) {
        headerTextsGroup1->SetData(battle);
        if (auto nonBattle = data->GetFile("nonBattleHeaderTexts")) {
            headerTextsGroup2->SetData(nonBattle);
        }
    }
    if (auto back = data->GetFile("backButton")) {
        backButtonGroup1->SetData(back);
        if (auto nonBattle = data->GetFile("nonBattleBackButton")) {
            backButtonGroup2->SetData(nonBattle);
        }
    }
    // The title is read only when the older key is there and switches the title on.
    if (data->Get("useTitleNon", useTitleGroup2) && useTitleGroup2) {
        data->Get("titleNon", titleGroup2);
    }
}

// What the screen asks

void GroupMenuPart::ResetSelection() {
    // Zero also serves for an empty list, as the indices are checked or clamped where they are
    // used.
    current = 0;
    current2 = 0;
    current3 = 0;
}

bool GroupMenuPart::IsOpened() {
    return GroupBoxOpened(box) || GroupBoxOpened(box2) || GroupBoxOpened(box3);
}

bool GroupMenuPart::IsFocused() {
    return GroupBoxFocused(box) || GroupBoxFocused(box2) || GroupBoxFocused(box3);
}

// A list that takes the focus here also shows its selected member in the screen's member displays.
bool GroupMenuPart::FocusFirst() {
    // Without an action box this reference is empty, and the focus goes to the first list that is
    // there.
    if (box) {
        box->SetFocus();
        return true;
    }
    if (box2) {
        box2->SetFocus();
        // Taking the focus must not change the screen's user, so `changeUser` is off here whatever
        // `changeMenuUserGroup1` says.
        ReportMember(group1Members.GetOr(current2), GroupMenuCombatantScope::Battle, /*changeUser=*/false);
        return true;
    }
    if (box3) {
        box3->SetFocus();
        ReportMember(group2Members.GetOr(current3), GroupMenuCombatantScope::NonBattle, /*changeUser=*/false);
        return true;
    }
    return false;
}

bool GroupMenuPart::ShowFirstDescription() {
    // Each box is paired with whether its index points at an entry. An empty list therefore shows
    // no description, even when its box is focused.
    const std::initializer_list<std::pair<Ref<GUIBox>, bool>> boxes = {{box, actionChoice.HasIndex(current)},
                                                                       {box2, group1Choice.HasIndex(current2)},
                                                                       {box3, group2Choice.HasIndex(current3)}};
    for (const auto& [target, valid] : boxes) {
        if (GroupBoxFocused(target) && valid) {
            Describe(target);
            return true;
        }
    }
    return false;
}

void GroupMenuPart::WatchGroup(Ref<QarnFramework::Group> group) {
    // Leaving early for the same group keeps the handler from being added twice. At any time the
    // part listens to `watchedGroup` alone, or to nothing when it is null.
    if (watchedGroup == group) {
        return;
    }
    if (watchedGroup) {
        watchedGroup->Changed() -= QARN_BIND(this, GroupChanged);
    }
    watchedGroup = group;
    if (group) {
        group->Changed() += QARN_BIND(this, GroupChanged);
    }
}

void GroupMenuPart::GroupChanged(Ref<QarnFramework::Group> /*group*/) {
    // Nothing is rebuilt here, so several changes before the next `Refresh` lead to one rebuild.
    MarkRefresh();
}

// The settings keep what they take from each other here, as the one box stands for both levels.
void GroupMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    // This copy has to come before the next one. With the IDs 1, 2 and 3 and both displays set to
    // the same box, the second ID becomes 3 and then the first becomes 3 too. The other way round,
    // the first would end up as 2.
    if (displayText == MenuBoxDisplay::Same) {
        guiBoxID2 = guiBoxID3;
    }
    if (showActionBox && display == MenuBoxDisplay::Same) {
        guiBoxID = guiBoxID2;
    }
    auto user = MenuUser();
    WatchGroup(user ? user->Group() : Ref<QarnFramework::Group>());
    Show();
}

void GroupMenuPart::Show() {
    // The old indices survive only if the screen remembers selections; without a screen they start
    // at zero.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    if (showActionBox) {
        ShowActions(/*focus=*/true);
        if (display == MenuBoxDisplay::Multi) {
            ShowGroup1(/*focus=*/false);
        }
        // The focus and the description are set last, so that they belong to the actions even
        // after the first list has opened beside them. The index is unchanged, so
        // `SelectionChanged` does not open that list a second time.
        box->SetFocus();
        SelectionChanged(current, box);
    } else {
        ShowGroup1(/*focus=*/true);
    }
}

void GroupMenuPart::Refresh() {
    // Cleared before the rebuild, so that a change arriving during it marks the part again and is
    // not lost.
    markRefresh = false;
    if (GUIBox::IsActive(box)) {
        // Passing on the present focus state lets a rebuild leave the focus where it is.
        ShowActions(box->Focused());
    } else if (showActionBox) {
        // The choices are rebuilt even without an open box, since `ListTitle` still reads the
        // chosen action's name from them.
        CreateActionChoices();
    }
    if (GUIBox::IsActive(box2)) {
        ShowGroup1(box2->Focused());
    } else {
        // A closed list gets new choices too, so that its entries do not lag behind the group.
        CreateGroup1Choices();
    }
    if (GUIBox::IsActive(box3)) {
        ShowGroup2(box3->Focused());
    } else {
        CreateGroup2Choices();
    }
}

void GroupMenuPart::ChangeCombatant(Ref<Combatant> old) {
    auto user = MenuUser();
    auto group = user ? user->Group() : Ref<QarnFramework::Group>();
    auto oldGroup = old ? old->Group() : Ref<QarnFramework::Group>();
    // Only a user from another group needs new lists. Moving between members of one group, as
    // `changeMenuUserGroup1` does with each selection, leaves them as they are.
    if (group != oldGroup) {
        WatchGroup(group);
        MarkRefresh();
    }
}

void GroupMenuPart::Close(bool closeImmediately) {
    // Unsubscribing comes first, so that the group no longer marks a part that is closing.
    WatchGroup({});
    // A handover still pending is dropped, or the next box to close could open another one.
    afterClose = AfterClose::Nothing;
    for (auto* target : {&box, &box2, &box3}) {
        if (!GUIBox::IsActive(*target)) {
            continue;
        }
        // An immediate close finishes the box and clears the reference on the spot. Otherwise the
        // box closes on its own, and `Closed` clears the reference later.
        if (closeImmediately) {
            (*target)->SetOutDone();
            *target = {};
        } else {
            (*target)->InitOut(GUIBoxClosingBehaviour::Exit);
        }
    }
}

// Showing the boxes

std::string GroupMenuPart::ListTitle(bool use, const List<std::string>& text) {
    if (!use) {
        return {};
    }
    std::string name;
    auto item = Item();
    // Back and cancel lead to no list of their own, so their names are kept out of the title.
    if (item && actionChoice.HasIndex(current) && item->action != GroupMenuAction::Back &&
        item->action != GroupMenuAction::Cancel) {
        auto shown = actionChoice[current]->Content();
        name = shown ? shown->text : std::string();
    }
    // "%n" stands for the chosen action's text: "%n whom?" with the action "Remove" becomes
    // "Remove whom?". With no name it is replaced by nothing.
    return Text::Replace(text.GetOr(Qarn::Game()->Language()), "%n", name);
}

void GroupMenuPart::ShowActions(bool focus) {
    CreateActionChoices();
    OpenBox(box, guiBoxID, PauseGame(), focus);
    // The new choices may be fewer than before: index 4 among three entries becomes 2. The inner
    // maximum keeps the upper bound at 0 for an empty list, since `std::clamp` must not get an
    // upper bound below the lower one.
    current = std::clamp(current, 0, std::max(actionChoice.Count() - 1, 0));
    const std::string name = useActionTitle ? actionTitle.GetOr(Qarn::Game()->Language()) : std::string();
    auto content = ShowChoices(box, Ref<IChoice>(this), "", name, actionChoice, current);
    content->SetHeader(actionHeaderTexts->GetContent());
    content->SetAllowChoiceDragSort(false);
    // Only a focused box may set the description, so actions opened in the background do not
    // replace the text of the list in use.
    if (box->Focused()) {
        SelectionChanged(current, box);
    }
}

void GroupMenuPart::ShowGroup1(bool focus) {
    // Both of these displays keep the actions visible beside the list, so a missing box is opened
    // first, without the focus.
    if (showActionBox && (display == MenuBoxDisplay::Multi || display == MenuBoxDisplay::Sequence) &&
        !GUIBox::IsActive(box)) {
        ShowActions(/*focus=*/false);
    }
    CreateGroup1Choices();
    ShowList(box2, guiBoxID2, ListTitle(useTitle, title), group1Choice, group1Members, current2, headerTextsGroup1,
             allowDragSortGroup1, focus);
    // `ShowList` passes the selection on only when the first list is focused, so the second list
    // is opened here for the unfocused case as well.
    if (displayText == MenuBoxDisplay::Multi) {
        ShowGroup2(/*focus=*/false);
    }
}

void GroupMenuPart::ShowGroup2(bool focus) {
    // A box shared with the first list must stay open. The exit behaviour makes `Closed` clear the
    // reference without opening anything.
    if (closeTypeBox && GUIBox::IsActive(box) && box != box2) {
        box->InitOut(GUIBoxClosingBehaviour::Exit);
    }
    CreateGroup2Choices();
    ShowList(box3, guiBoxID3, ListTitle(useTitleGroup2, titleGroup2), group2Choice, group2Members, current3,
             headerTextsGroup2, allowDragSortGroup2, focus);
}

// Serves both lists. The box and the index come in by reference, so the caller's own fields are
// updated.
void GroupMenuPart::ShowList(Ref<GUIBox>& target, int setting, const std::string& name,
                             List<Ref<ChoiceContent>>& choices, const List<Ref<Combatant>>& members, int& index,
                             Ref<HeaderTexts> header, bool dragSort, bool focus) {
    OpenBox(target, setting, PauseGame(), focus);
    index = std::clamp(index, 0, std::max(choices.Count() - 1, 0));
    // The selection follows a member who was just dropped. If this list does not hold them, the
    // note is kept, so that the other list can still find them.
    if (lastDroppedCombatant && members.Contains(lastDroppedCombatant)) {
        index = members.IndexOf(lastDroppedCombatant);
        lastDroppedCombatant = {};
    }
    auto content = ShowChoices(target, Ref<IChoice>(this), "", name, choices, index);
    content->SetHeader(header->GetContent());
    content->SetAllowChoiceDragSort(dragSort);
    if (focus) {
        target->SetFocus();
    }
    // A focused list goes through the full selection path, which may change the screen's user. One
    // opened in the background only updates the member displays and leaves the user and the
    // description alone.
    if (target->Focused()) {
        SelectionChanged(index, target);
    } else {
        const bool first = target == box2;
        ReportMember(members.GetOr(index), first ? GroupMenuCombatantScope::Battle : GroupMenuCombatantScope::NonBattle,
                     /*changeUser=*/false);
    }
}

// Starts a handover from one box to the next. `behaviour` must not be the exit kind, as `Closed`
// would then return before it opens the follower.
void GroupMenuPart::CloseForNext(Ref<GUIBox>& target, AfterClose next, GUIBoxClosingBehaviour behaviour) {
    if (!GUIBox::IsActive(target)) {
        return;
    }
    // Noted before the closing starts, so that `Closed` finds it even if the box is gone at once.
    afterClose = next;
    target->InitOut(behaviour);
}

void GroupMenuPart::CloseList(Ref<GUIBox>& target) {
    if (GUIBox::IsActive(target)) {
        target->InitOut(GUIBoxClosingBehaviour::Exit);
    }
}

// Boxes that close while the part closes only clear their reference; others hand over to the next box.
void GroupMenuPart::Closed(Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    // All three references are checked, because two levels can share one box and neither may keep
    // it after closing.
    for (auto* target : {&box, &box2, &box3}) {
        if (*target == origin) {
            *target = {};
        }
    }
    if (origin->closingBehaviour == GUIBoxClosingBehaviour::Exit) {
        return;
    }
    // Taken and cleared before the follower opens, so that one handover runs once and the follower
    // can set up a new one.
    const auto next = afterClose;
    afterClose = AfterClose::Nothing;
    switch (next) {
        case AfterClose::FirstList:
            ShowGroup1(/*focus=*/true);
            break;
        case AfterClose::ActionBox:
            ShowActions(/*focus=*/true);
            break;
        case AfterClose::SecondList:
            ShowGroup2(/*focus=*/true);
            break;
        // Used when the player goes back to the actions while the second list stands in the first
        // list's place. The first list returns, but the focus stays with the actions. `box3` is
        // already cleared by then, so `FocusGained` finds no second list to close again.
        case AfterClose::FirstListFocusActions:
            ShowGroup1(/*focus=*/false);
            if (box) {
                box->SetFocus();
            }
            break;
        case AfterClose::Nothing:
            break;
    }
}

// Selection and descriptions

void GroupMenuPart::Describe(Ref<GUIBox> origin) {
    if (!screen) {
        return;
    }
    // The actions are the fallback. The lists are tested first, so a box shared with the actions
    // is described as the list it shows.
    const List<Ref<ChoiceContent>>* choices = &actionChoice;
    int index = current;
    Ref<IContentSimple> shown;
    if (origin == box2) {
        choices = &group1Choice;
        index = current2;
        shown = group1Members.GetOr(index);
    } else if (origin == box3) {
        choices = &group2Choice;
        index = current3;
        shown = group2Members.GetOr(index);
    }
    auto choice = choices->GetOr(index);
    if (!choice) {
        // An index without an entry, as in an empty list, clears the text left by the previous
        // selection.
        screen->ShowDescription("", "", {});
        return;
    }
    auto content = choice->Content();
    screen->ShowDescription(choice->description, content ? content->text : std::string(), shown);
}

void GroupMenuPart::ReportMember(Ref<Combatant> member, GroupMenuCombatantScope scope, bool changeUser) {
    if (!screen) {
        return;
    }
    // A back entry or a free slot has no member, so it leaves the screen's user alone, while the
    // displays below are still told of the empty selection.
    if (changeUser && member) {
        screen->SetCombatant(member);
    }
    for (auto part : screen->part) {
        if (auto shown = As<GroupCombatantMenuPart>(part)) {
            shown->SetCombatant(member, scope);
        }
    }
}

void GroupMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    // The lists are tested before the actions for the same reason as in `Describe`: a shared box
    // counts as the list it holds.
    if (origin == box2) {
        current2 = index;
        Describe(box2);
        ReportMember(group1Members.GetOr(index), GroupMenuCombatantScope::Battle, changeMenuUserGroup1);
        // What the second list allows depends on the member chosen in the first, so it is rebuilt
        // with each selection. In the sequence display that happens only once it is open, as
        // choosing a member is what opens it.
        if (displayText == MenuBoxDisplay::Multi ||
            (displayText == MenuBoxDisplay::Sequence && GUIBox::IsActive(box3))) {
            ShowGroup2(/*focus=*/false);
        }
    } else if (origin == box3) {
        current3 = index;
        Describe(box3);
        ReportMember(group2Members.GetOr(index), GroupMenuCombatantScope::NonBattle, changeMenuUserGroup2);
    } else if (origin == box) {
        // Calls that only repeat the present index, such as those from `ShowActions`, must not
        // rebuild the first list. Moving from action 0 to 2 does, since the other action may offer
        // other members.
        const bool changed = index != current;
        current = index;
        Describe(box);
        if (changed &&
            (display == MenuBoxDisplay::Multi || (display == MenuBoxDisplay::Sequence && GUIBox::IsActive(box2)))) {
            ShowGroup1(/*focus=*/false);
        }
    }
}

void GroupMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (origin.IsNull()) {
        return;
    }
    // Returning to the first list takes one step back in the sequence, so the list that came after
    // it closes.
    if (origin == box2 && displayText == MenuBoxDisplay::Sequence) {
        CloseList(box3);
    }
    // What follows is about returning to the actions, and applies only while they have a box apart
    // from the first list.
    if (origin != box || box == box2) {
        return;
    }
    // Both lists belong to the action chosen before, so going back to the actions closes them
    // together.
    if (display == MenuBoxDisplay::Sequence) {
        CloseList(box2);
        CloseList(box3);
        return;
    }
    if (!GUIBox::IsActive(box3)) {
        return;
    }
    switch (displayText) {
        // The shared box currently holds the second list. Its reference moves back to the first
        // list, which then fills the same box without closing it.
        case MenuBoxDisplay::Same:
            box2 = box3;
            box3 = {};
            ShowGroup1(/*focus=*/false);
            break;
        case MenuBoxDisplay::One:
            // The first list can come back only after this box is gone, so the rest is left to
            // `Closed`.
            CloseForNext(box3, AfterClose::FirstListFocusActions, GUIBoxClosingBehaviour::Root);
            break;
        case MenuBoxDisplay::Sequence:
            CloseList(box3);
            break;
        case MenuBoxDisplay::Multi:
            break;
    }
}

// Keys of the menu items

bool GroupMenuPart::TickItemKeys(Ref<GUIBox> origin) {
    // `useKey` is tested before the key is looked up, so the `keyID` of an item without a key is
    // never used. If two items share a key, the earlier one wins.
    const int pressed = menuItem.FindIndex([](const Ref<GroupMenuItem>& item) {
        return item->useKey && Qarn::InputKeys()->Get(item->keyID)->GetButton();
    });
    if (pressed < 0) {
        return false;
    }
    // In the actions' box the key works like choosing that entry, so it goes down the normal
    // selection path.
    if (origin == box) {
        origin->Audio()->PlayAccept();
        ChoiceSelected(pressed, box);
        return true;
    }
    auto item = menuItem[pressed];
    // The index is checked before the member is read, and the back entry is left out because no
    // member stands behind it.
    if (group1Choice.HasIndex(current2) && current2 != group1Back && item->CanUseGroup1(group1Members[current2])) {
        // The pressed item becomes the current action before the member is chosen, since
        // `ListTitle` goes by `current`. An open action box has its selection moved along.
        current = pressed;
        if (box && box->Content()) {
            box->Content()->SetSelection(current);
        }
        origin->Audio()->PlayAccept();
        ChooseGroup1(current2);
    } else {
        origin->Audio()->PlayFail();
    }
    // A key that could not be applied still counts as handled, after the fail sound.
    return true;
}

bool GroupMenuPart::Tick(Ref<GUIBox> origin) {
    // The second list takes no item keys, because there an action and its first member are already
    // chosen.
    return (origin == box || origin == box2) && TickItemKeys(origin);
}

}  // namespace QarnFramework::Menu::Parts
