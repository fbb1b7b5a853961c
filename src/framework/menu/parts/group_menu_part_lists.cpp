/*
 * Builds the entries of the action box and the two member lists, then turns selections, cancels
 * and drags into group changes or a move to another box. The second list depends on the first: its
 * entries are enabled according to the member at `current2`. Menu choices act through the current
 * item's `Use`, while drags go directly to the group access handler. Going back mirrors going
 * forward, with the display settings deciding whether a box is reused, closed or only loses focus.
 */
#include "engine/storage/input_limits.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/parts/group_menu_part.h"
#include "framework/settings/game_settings.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework::Menu::Parts {

// What the lists draw on

Ref<CombatantChoiceLayout> GroupMenuPart::MemberLayout(bool sortPick) const {
    // The sort layout wins only for the picked entry and only when it is both switched on and set;
    // otherwise the choice falls through to the normal member layout.
    if (sortPick && useSortCombatantChoice && sortCombatantChoice) {
        return sortCombatantChoice;
    }
    return ownCombatantChoice && combatantChoice ? combatantChoice : Qarn::TextDisplaySettings()->combatantChoice;
}

// False without a user or a group, and for groups other than player groups even when the game
// setting is on.
bool GroupMenuPart::UsesBattleReserve() const {
    auto user = MenuUser();
    auto group = user ? user->Group() : Ref<QarnFramework::Group>();
    return group && group->IsPlayerGroup() && Qarn::GameSettings()->playerGroup->useBattleReserve;
}

// An item without a `groupID` value refers to group 0. The value is read for the menu user, so the
// target can differ from user to user.
Ref<Group> GroupMenuPart::TransferGroup(Ref<GroupMenuItem> item) const {
    auto user = MenuUser();
    const int id = item->groupID ? ToInt(item->groupID->GetValue(user)) : 0;
    return Qarn::Game()->PlayerHandler()->GetGroup(id);
}

// Call this after the back button was added, since `count` must include it: four members and a
// back entry at the end give a count of 5 and index 4. With the button at the start the index is
// 0, and -1 means there is none.
int GroupMenuPart::BackIndex(Ref<AddBackButton> button, int count) const {
    if (button->First()) {
        return 0;
    }
    return button->Last() ? count - 1 : -1;
}

// The entries

void GroupMenuPart::CreateActionChoices() {
    actionChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    for (auto item : menuItem) {
        auto entry = item->GetChoiceContent(actionContentLayout, user);
        // An item without content still gets a nameless, inactive entry. Skipping it would shift
        // the later entries, and `ChooseAction` uses the entry's index directly on `menuItem`.
        if (!entry) {
            entry = actionContentLayout->GetChoiceContentForName("");
            entry->SetActive(false);
        }
        actionChoice.Add(entry);
    }
}

// Builds the entry for one member from the layout and attaches a combatant shortcut when dragging,
// clicking or tooltips need one. Inactive entries are also kept out of drag sorting.
Ref<ChoiceContent> GroupMenuPart::MemberChoice(Ref<Combatant> member, Ref<CombatantChoiceLayout> layout, bool active) {
    auto choice = layout->GetChoiceContent(member);
    choice->SetActive(active);
    choice->isDragable = enableDrag;
    choice->clickCount = enableClick ? clickCount : 0;
    choice->isTooltip = enableTooltip;
    choice->noDragSort = !active;
    if (enableDrag || enableClick || enableTooltip) {
        auto user = MenuUser();
        auto shortcut = Make<CombatantShortcut>(member, 1);
        auto wrapper = shortcut->GetDrag(user);
        // `GetDrag` may give no wrapper; a plain one is made then, so the entry still carries its
        // data for clicks and tooltips.
        if (!wrapper) {
            wrapper = Make<ShortcutHUDWrapper>(shortcut, user);
        }
        // The status elements are set on the wrapper, so a layout's HUD elements are passed on
        // only when one of the three options above is enabled.
        if (layout->addHUDElements) {
            wrapper->placement = layout->hudPlacement;
            wrapper->SetElements(
                layout->GetStatusElements().Map([](Ref<HUDStatus> element) { return Ref<HUDElement>(element); }));
        }
        choice->SetData(wrapper);
    }
    return choice;
}

void GroupMenuPart::AddEmptySlots(List<Ref<ChoiceContent>>& choices, List<Ref<Combatant>>& members,
                                  Ref<ContentButton> button, int count, bool active) {
    const int most = Engine::Limits().groupMenuEmptySlots;
    // The flag is exchanged only after the count proved too high, so a list within the limit does
    // not use up the single warning.
    if (count > most && !std::exchange(warnedOfEmptySlots, true)) {
        LogWarning("A group menu's list of " + ToString(count) + " empty slots shows the first " + ToString(most) +
                   ", the most that one shows (groupMenuEmptySlots).");
    }
    // A zero or negative count adds nothing, so callers can pass a plain difference without
    // checking it.
    for (int slot = 0; slot < std::min(count, most); ++slot) {
        auto choice = contentLayout->GetChoiceContentForButton(button);
        choice->SetActive(active);
        choice->noDragSort = true;
        choices.Add(choice);
        // The empty member keeps both lists at the same length; later code recognises a slot by
        // it.
        members.Add({});
    }
}

// Fills the first list in a fixed order: members, empty slots, then the back entry. Without a user
// or a current item it stays empty and `group1Back` stays -1.
void GroupMenuPart::CreateGroup1Choices() {
    group1Choice.Clear();
    group1Members.Clear();
    group1Back = -1;
    auto user = MenuUser();
    auto item = Item();
    if (!user || !item) {
        return;
    }
    auto group = user->Group();
    const auto members = item->GetGroup1(user);
    const bool sorting = item->action == GroupMenuAction::Sort;
    for (int index = 0; index < members.Count(); ++index) {
        // `sortActionIndex` counts in this list, so it is compared with the position rather than
        // the member.
        auto layout = MemberLayout(sorting && index == sortActionIndex);
        group1Choice.Add(MemberChoice(members[index], layout, item->CanUseGroup1(members[index])));
        group1Members.Add(members[index]);
    }
    if (item->action == GroupMenuAction::Transfer) {
        const int size = TransferGroup(item)->Size();
        // Slots stand for the room in the user's own group: a limit of 6 with 4 members gives 2.
        // Without a limit there is one slot, provided the other group has somebody to take over.
        // If that group is empty, slots of a limited group are shown but inactive.
        const int slots = group->SizeLimit() > 0 ? group->SizeLimit() - group->Size() : (size > 0 ? 1 : 0);
        AddEmptySlots(group1Choice, group1Members, emptySlot, slots, size > 0);
    } else if (!item->UseWholeGroup()) {
        // The slots fill the list up to its maximum: 3 members of at most 4 give one slot, a full
        // list gives none.
        const int maximum = item->IsReserve() ? Qarn::Battle()->PlayerMaxBattleReserveSize() : group->MaxBattleSize();
        // An empty slot can be chosen only where a member can be put into it; for other actions
        // the slots merely show the free places.
        const bool active = item->action == GroupMenuAction::Change ||
                            (item->action == GroupMenuAction::ChangeReserve && UsesBattleReserve());
        AddEmptySlots(group1Choice, group1Members, emptySlot, maximum - members.Count(), active);
    }
    backButtonGroup1->AddButton<Ref<Combatant>>(contentLayout, group1Choice, group1Members);
    group1Back = BackIndex(backButtonGroup1, group1Choice.Count());
}

// Tells whether `member` can be chosen for `entry`, the choice made in the first list. A locked
// battle member cannot be exchanged, so it disables the whole second list. An empty `entry` passes
// the lock check and is left to `CanUseGroup2`.
bool GroupMenuPart::Group2Active(Ref<GroupMenuItem> item, Ref<Combatant> entry, Ref<Combatant> member) {
    auto group = MenuUser()->Group();
    if (item->action == GroupMenuAction::Remove || (entry && group->IsLockedBattleMember(entry))) {
        return false;
    }
    if (item->IsReserve() && !UsesBattleReserve()) {
        return false;
    }
    return item->CanUseGroup2(this, entry, member);
}

// Relies on `group1Members` and `current2`, so the first list must have been built for the same
// item before. The members come from the target group for a transfer, otherwise from those outside
// the battle group or reserve.
void GroupMenuPart::CreateGroup2Choices() {
    group2Choice.Clear();
    group2Members.Clear();
    group2Back = -1;
    auto user = MenuUser();
    auto item = Item();
    if (!user || !item) {
        return;
    }
    auto group = user->Group();
    const bool transfer = item->action == GroupMenuAction::Transfer;
    auto target = transfer ? TransferGroup(item) : Ref<QarnFramework::Group>();
    const List<Ref<Combatant>> members = transfer            ? target->GetGroup()
                                         : item->IsReserve() ? group->GetNonBattleReserve()
                                                             : group->GetNonBattle();
    // Empty when the first choice was an empty slot or the index is out of range.
    auto entry = group1Members.GetOr(current2);
    for (auto member : members) {
        group2Choice.Add(MemberChoice(member, MemberLayout(/*sortPick=*/false), Group2Active(item, entry, member)));
        group2Members.Add(member);
    }
    if (transfer) {
        // Moving somebody into a free slot needs a real member from the first list and must not
        // take the last one out of the user's group.
        const bool active = group->Size() > 1 && entry;
        // A target limited to 4 with 3 members shows one slot, a full one shows none; without a
        // limit there is one slot.
        const int slots = target->SizeLimit() > 0 ? target->SizeLimit() - target->Size() : 1;
        AddEmptySlots(group2Choice, group2Members, emptySlotGroup2, slots, active);
    }
    backButtonGroup2->AddButton<Ref<Combatant>>(contentLayout, group2Choice, group2Members);
    group2Back = BackIndex(backButtonGroup2, group2Choice.Count());
}

// Choosing

void GroupMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    // Handles of boxes that are not open are null as well, so a null origin would otherwise match
    // one of them.
    if (origin.IsNull()) {
        return;
    }
    if (origin == box && actionChoice.HasIndex(index)) {
        ChooseAction(index);
    } else if (origin == box2 && group1Choice.HasIndex(index)) {
        ChooseGroup1(index);
    } else if (origin == box3 && group2Choice.HasIndex(index)) {
        ChooseGroup2(index);
    }
}

void GroupMenuPart::ChooseAction(int index) {
    current = index;
    // The pick is an index into the list of the earlier action and would point at an unrelated
    // member in the next one.
    ClearSortPick();
    const auto action = menuItem[index]->action;
    if (action == GroupMenuAction::Back || action == GroupMenuAction::Cancel) {
        CancelActions();
        return;
    }
    switch (display) {
        case MenuBoxDisplay::Same:
            // The box itself changes its role: once it is moved to `box2`, its callbacks count as
            // those of the first list. Clearing `box` keeps it from matching both roles.
            box2 = box;
            box = {};
            ShowGroup1(/*focus=*/true);
            break;
        case MenuBoxDisplay::One:
            // The first list is not shown here but once the action box has closed.
            CloseForNext(box, AfterClose::FirstList, GUIBoxClosingBehaviour::None);
            break;
        case MenuBoxDisplay::Multi:
            ShowGroup1(/*focus=*/true);
            break;
        case MenuBoxDisplay::Sequence:
            ShowGroup1(/*focus=*/true);
            break;
    }
}

void GroupMenuPart::ChooseGroup1(int index) {
    current2 = index;
    if (index == group1Back) {
        // Unlike `Canceled`, which only withdraws a pending pick, the back entry drops the pick
        // and leaves the list in one step.
        ClearSortPick();
        CancelGroup1();
        return;
    }
    auto item = Item();
    auto entry = group1Members[index];
    switch (item->action) {
        case GroupMenuAction::Change:
        case GroupMenuAction::Transfer:
        case GroupMenuAction::ChangeReserve:
            OpenSecondList();
            break;
        case GroupMenuAction::Sort:
            PickSort(index);
            break;
        default:
            // The remaining actions need no partner, so they are used at once with an empty second
            // member.
            item->Use(this, entry, {});
            break;
    }
}

void GroupMenuPart::OpenSecondList() {
    switch (displayText) {
        case MenuBoxDisplay::Same:
            box3 = box2;
            box2 = {};
            ShowGroup2(/*focus=*/true);
            break;
        case MenuBoxDisplay::One:
            // Only this display closes the action box on the way to the second list; the others
            // keep it.
            if (closeTypeBox) {
                CloseList(box);
            }
            CloseForNext(box2, AfterClose::SecondList, GUIBoxClosingBehaviour::None);
            break;
        case MenuBoxDisplay::Multi:
        case MenuBoxDisplay::Sequence:
            ShowGroup2(/*focus=*/true);
            break;
    }
}

// Uses the item on the pair of chosen members and returns to the first list. The back entry takes
// the same way out without using the item. Either side may be empty when an empty slot was chosen.
void GroupMenuPart::ChooseGroup2(int index) {
    current3 = index;
    if (index != group2Back) {
        Item()->Use(this, group1Members.GetOr(current2), group2Members[index]);
    }
    CancelGroup2();
}

// The first pick of a sort is remembered; the second moves it to the other's place.
void GroupMenuPart::PickSort(int index) {
    auto entry = group1Members[index];
    // Empty slots and the back entry have no member to sort; a pick made earlier stays in place.
    if (!entry) {
        return;
    }
    if (sortActionIndex < 0) {
        sortActionIndex = index;
    } else {
        // Picking index 1 and then index 3 uses the item on those two members in that order.
        // Picking index 1 twice only withdraws the pick.
        if (index != sortActionIndex) {
            Item()->Use(this, group1Members.GetOr(sortActionIndex), entry);
        }
        sortActionIndex = -1;
    }
    // Showing the list again is needed only when the pick has its own layout. Passing the present
    // focus state keeps the box from gaining focus through this.
    if (useSortCombatantChoice && GUIBox::IsActive(box2)) {
        ShowGroup1(box2->Focused());
    }
}

// Without a pick it does nothing, so callers can use it freely and cause no needless rebuild.
void GroupMenuPart::ClearSortPick() {
    if (sortActionIndex < 0) {
        return;
    }
    sortActionIndex = -1;
    if (useSortCombatantChoice && GUIBox::IsActive(box2)) {
        ShowGroup1(box2->Focused());
    }
}

// Cancelling

void GroupMenuPart::Canceled(Ref<GUIBox> origin) {
    if (origin.IsNull() || (origin != box && origin != box2 && origin != box3)) {
        return;
    }
    origin->Audio()->PlayCancel();
    // The first cancel during a sort only withdraws the pick; the next one leaves the list.
    if (origin == box2 && sortActionIndex >= 0) {
        ClearSortPick();
        return;
    }
    if (origin == box) {
        CancelActions();
    } else if (origin == box2) {
        CancelGroup1();
    } else {
        CancelGroup2();
    }
}

// The action box is the first step, so leaving it closes the whole menu screen.
void GroupMenuPart::CancelActions() {
    if (screen) {
        screen->Close();
    }
}

void GroupMenuPart::CancelGroup1() {
    // Without an action box the first list is the first step itself, and cancelling it leaves the
    // menu.
    if (!showActionBox) {
        CancelActions();
        return;
    }
    switch (display) {
        case MenuBoxDisplay::Same:
            // The second list goes first, because it belongs to a choice in the list whose box now
            // becomes the action box again.
            CloseList(box3);
            box = box2;
            box2 = {};
            ShowActions(/*focus=*/true);
            break;
        case MenuBoxDisplay::One:
            CloseList(box3);
            // The action box opens only after the first list has closed, mirroring `ChooseAction`.
            CloseForNext(box2, AfterClose::ActionBox, GUIBoxClosingBehaviour::Cancel);
            break;
        case MenuBoxDisplay::Multi:
            // The first list stays open under `Multi`; only the focus moves back.
            if (box) {
                box->SetFocus();
            }
            break;
        case MenuBoxDisplay::Sequence:
            CloseList(box2);
            if (box) {
                box->SetFocus();
            }
            break;
    }
}

// Also runs after a successful use of an item, so it is the common way back to the first list, not
// just the answer to a cancel. Under `Multi` the second list stays open.
void GroupMenuPart::CancelGroup2() {
    switch (displayText) {
        case MenuBoxDisplay::Same:
            box2 = box3;
            box3 = {};
            ShowGroup1(/*focus=*/true);
            break;
        case MenuBoxDisplay::One:
            CloseForNext(box3, AfterClose::FirstList, GUIBoxClosingBehaviour::Cancel);
            break;
        case MenuBoxDisplay::Multi:
            ShowGroup1(/*focus=*/true);
            break;
        case MenuBoxDisplay::Sequence:
            CloseList(box3);
            ShowGroup1(/*focus=*/true);
            break;
    }
}

// Dragging members between and inside the lists

void GroupMenuPart::ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& /*audio*/) {
    Ref<ShortcutHUDWrapper> wrapper;
    // Accepts only shortcuts dragged from this part and from another of its boxes. Moves inside
    // one list are handled by `ChoiceDragSort`. `IsShortcut` comes last because it fills
    // `wrapper`, which is used right after.
    if (!drag || drag->Origin() != Ref<IDragOrigin>(this) || drag->BoxOrigin() == origin ||
        !drag->IsShortcut(wrapper)) {
        return;
    }
    auto shortcut = As<CombatantShortcut>(wrapper->Shortcut());
    auto dropped = shortcut ? shortcut->Combatant() : Ref<Combatant>();
    auto user = MenuUser();
    if (!dropped || !user) {
        return;
    }
    auto group = user->Group();
    auto access = Qarn::Access()->Group();
    if (origin == box2) {
        auto member = group1Members.GetOr(index);
        // Dropping on an unlocked member swaps the two. A locked member, an empty slot or the back
        // entry lets the dropped one join instead, so a locked member is never pushed out.
        if (member && !group->IsLockedBattleMember(member)) {
            access->ChangeBattle(group, member, dropped);
        } else {
            access->JoinBattle(group, dropped);
            lastDroppedCombatant = dropped;
        }
    } else if (origin == box3) {
        // A locked battle member may not leave the first list, neither by a swap nor by itself.
        if (group->IsLockedBattleMember(dropped)) {
            return;
        }
        if (auto member = group2Members.GetOr(index)) {
            // `ChangeBattle` gets the first list's member before the other one, which here is the
            // dragged member and above is the one dropped on.
            access->ChangeBattle(group, dropped, member);
        } else if (group->BattleSize() >= 2) {
            // Reached only with at least two battle members, so one remains: of two, one may
            // leave, while a lone member stays.
            access->LeaveBattle(group, dropped, /*destroyModel=*/true);
            lastDroppedCombatant = dropped;
        }
    }
}

// Reorders inside one list: the first changes the battle order, the second the member order. Both
// positions must exist in the list.
void GroupMenuPart::ChoiceDragSort(Ref<GUIBox> origin, int index, int newIndex) {
    auto user = MenuUser();
    if (!user) {
        return;
    }
    auto group = user->Group();
    auto access = Qarn::Access()->Group();
    if (origin == box2 && group1Members.HasIndex(index) && group1Members.HasIndex(newIndex)) {
        access->ChangeBattleSort(group, group1Members[index], group1Members[newIndex]);
    } else if (origin == box3 && group2Members.HasIndex(index) && group2Members.HasIndex(newIndex)) {
        access->ChangeMemberSort(group, group2Members[index], group2Members[newIndex]);
    } else {
        // Nothing was moved, so no refresh is marked.
        return;
    }
    MarkRefresh();
}

}  // namespace QarnFramework::Menu::Parts
