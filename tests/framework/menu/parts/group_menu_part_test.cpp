/*
 * Drives a group menu through its three boxes, the actions, the first list and the second list, by
 * calling the part's handlers as the boxes would, and then compares the lists, the focus and the
 * battle group. An action chosen in the first box decides what the first list offers; a member or
 * empty slot chosen there is either acted on at once or leads on to the second list. Changes and
 * box transitions finish only with time, so Settle stands between a step and the check of its
 * result. Open shows whatever part the fixture holds, which is why most settings are made before
 * it.
 */
#include "framework/menu/parts/group_menu_part.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/player_handler.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/group_combatant_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {
namespace {

using Menu::Parts::GroupMenuPart;

/// Ann and Ben fight, Cy and Dee wait; the battle group takes four.
class GroupMenuPartTest : public MenuPartsTest {
protected:
    // A new part brings two actions of its own, Change at index 0 and Remove at index 1, and the
    // indices used for the action box rest on that.
    Ref<GroupMenuPart> part = Make<GroupMenuPart>();
    Ref<Combatant> ann, ben, cy, dee;
    Ref<Group> group;

    void SetUp() override {
        StartParts();
        // Four places with two fighters leave two empty slots in the first list, the number that
        // the expected lists count on.
        Qarn::Battle()->SetPlayerMaxBattleGroupSize(4);
        ann = Member("Ann");
        ben = Member("Ben");
        cy = Member("Cy");
        dee = Member("Dee");
        group = ann->Group();
        group->SetBattleGroup({ann, ben}, /*enterBattle=*/false);
        // The log is emptied here so that a test comparing warnings sees only those it caused
        // itself.
        TestLog::TakeWarnings();
    }

    void Open() {
        screen = Qarn::MenuScreens()->Get(0);
        // The part replaces whatever the screen held, so a test can make another part and open
        // again.
        screen->part = {part};
        screen->SetCombatant(ann);
        screen->Show(Ref<IEventStarter>());
        Settle();
    }

    static List<std::string> Names(const List<Ref<Combatant>>& list) {
        // An empty slot is a null entry in the member list and is written as "-", which keeps its
        // position visible.
        return list.Map([](Ref<Combatant> member) { return member ? member->GetName() : std::string("-"); });
    }

    /// A drag of a member's entry in a list, as the box would start it.
    Ref<DragInfo> Drag(Ref<GUIBox> from, Ref<Combatant> member) {
        // The index given to the drag is 0 whoever is dragged, so the part has to find the member
        // through the wrapped shortcut. Dragging Ben out of the first list removes Ben, not Ann at
        // index 0.
        auto wrapper = Make<ShortcutHUDWrapper>(Make<CombatantShortcut>(member, 1), ann);
        return Make<DragInfo>(Ref<IDragOrigin>(part), wrapper, from, 0);
    }

    void Drop(int index, Ref<GUIBox> into, Ref<DragInfo> drag) {
        // The part takes the sound by reference and may change it, so a variable is needed
        // although nobody reads it here.
        auto audio = GUIBoxAudioType::None;
        part->ChoiceDropped(index, into, drag, audio);
        Settle();
    }
};

// A battle group's size that a save or the data gives may ask for a thousand million empty slots, each a choice.
TEST_F(GroupMenuPartTest, AListShowsNoMoreEmptySlotsThanTheLimitWithAWarningOnce) {
    // The limit is shared by the whole engine and not owned by the part, so the old value is kept
    // and put back at the end.
    const int before = Engine::Limits().groupMenuEmptySlots;
    Engine::Limits().groupMenuEmptySlots = 3;
    // Five places less two fighters are three empty slots, exactly the limit: they are shown in
    // full and the log stays quiet.
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(5);
    Open();
    EXPECT_EQ(Names(part->Group1Members()), (List<std::string>{"Ann", "Ben", "-", "-", "-"})) << "within it, as before";
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(10);
    // A larger battle group does not rebuild the open list by itself in this test; the change of
    // the selected action makes the part fill it again. Ten places less two fighters are eight
    // empty slots, cut to three, so five entries remain.
    part->SelectionChanged(1, part->ActionBox());
    EXPECT_EQ(Names(part->Group1Members()), (List<std::string>{"Ann", "Ben", "-", "-", "-"}));
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"A group menu's list of 8 empty slots shows the first 3, the most that one shows "
                                "(groupMenuEmptySlots)."});
    // Even a size near the end of an int gives the same five entries, and the second cut adds no
    // further warning.
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(2'000'000'000);
    part->SelectionChanged(0, part->ActionBox());
    EXPECT_EQ(part->Group1Members().Count(), 5);
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{}) << "told once for the part";
    Engine::Limits().groupMenuEmptySlots = before;
}

TEST_F(GroupMenuPartTest, TheFirstListHoldsTheBattleGroupAndItsFreeSlots) {
    Open();
    EXPECT_EQ(Names(part->Group1Members()), (List<std::string>{"Ann", "Ben", "-", "-"}));
    // Change is the selected action, and an empty slot can be filled by it, so the slots are
    // active.
    EXPECT_EQ(Shown(part->FirstList()), (List<std::string>{"Ann", "Ben", "Empty", "Empty"}));
    EXPECT_EQ(Names(part->Group2Members()), (List<std::string>{"Cy", "Dee"}));

    part->SelectionChanged(1, part->ActionBox());  // remove
    // Remove needs a member, so the empty slots turn inactive but keep their places in the list.
    EXPECT_EQ(Shown(part->FirstList()), (List<std::string>{"Ann", "Ben", "(Empty)", "(Empty)"}));
    // Removing needs no second member, so choosing Ben acts at once and never visits the second
    // list.
    part->ChoiceSelected(1, part->FirstList());
    Settle();
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"});
    EXPECT_EQ(Shown(part->FirstList()), (List<std::string>{"(Ann)", "(Empty)", "(Empty)", "(Empty)"}))
        << "the last battle member cannot be removed";
}

TEST_F(GroupMenuPartTest, ChoosingASecondListMemberChangesOrFillsTheChosenPlace) {
    Open();
    part->ChoiceSelected(0, part->ActionBox());
    part->ChoiceSelected(1, part->FirstList());
    // The next choice is made in the second list, which makes sense only if the focus has arrived
    // there; otherwise the test stops here.
    ASSERT_TRUE(part->SecondList()->Focused());
    part->ChoiceSelected(0, part->SecondList());
    Settle();
    // Cy takes Ben's own place, index 1, and is not appended.
    EXPECT_EQ(Names(group->GetBattle()), (List<std::string>{"Ann", "Cy"}));
    EXPECT_TRUE(part->FirstList()->Focused()) << "choosing acts as a cancel in the second list";
    // Change is still the chosen action after the first swap, so a place can be chosen straight
    // away. Index 2 is the first of the two empty slots behind Ann and Cy.
    part->ChoiceSelected(2, part->FirstList());
    ASSERT_EQ(Names(part->Group2Members()), (List<std::string>{"Ben", "Dee"}));
    part->ChoiceSelected(0, part->SecondList());  // Ben, now waiting, takes the free slot
    Settle();
    EXPECT_EQ(Names(group->GetBattle()), (List<std::string>{"Ann", "Cy", "Ben"}));
}

TEST_F(GroupMenuPartTest, DroppingMembersMovesThemInAndOutOfTheBattleGroup) {
    Open();
    // Index 3 is the second empty slot, yet Dee ends up at index 2: the battle group keeps no
    // gaps, so a drop on a free slot appends.
    Drop(3, part->FirstList(), Drag(part->SecondList(), dee));
    EXPECT_EQ(Names(group->GetBattle()), (List<std::string>{"Ann", "Ben", "Dee"}));
    // The content is fetched after the drop because the list has been rebuilt by then.
    auto content = As<DialogueContent>(part->FirstList()->Content());
    EXPECT_EQ(content->Selection(), 2) << "the dropped member is selected in the rebuilt list";

    // The index -1 names no entry. Leaving the battle group needs none, since the member only goes
    // back to those who wait.
    Drop(-1, part->SecondList(), Drag(part->FirstList(), ben));
    Drop(-1, part->SecondList(), Drag(part->FirstList(), dee));
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"});
    Drop(-1, part->SecondList(), Drag(part->FirstList(), ann));
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"}) << "the only battle member stays";
    // Cy waits and there are free slots, so a drop from the second list would let him join. Only
    // the equal source and target box prevent it.
    Drop(-1, part->FirstList(), Drag(part->FirstList(), cy));
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"}) << "a drop back into its own list is ignored";
}

TEST_F(GroupMenuPartTest, ASortPickIsClearedByCancelWithoutLeavingTheList) {
    // Replacing the default actions makes Sort the only one, at index 0.
    part->menuItem = {Make<GroupMenuItem>(GroupMenuAction::Sort)};
    Open();
    part->ChoiceSelected(0, part->ActionBox());
    part->ChoiceSelected(0, part->FirstList());
    EXPECT_EQ(part->SortPick(), 0);
    // The first cancel is used up by the pick: it sets the pick back to -1, which means none, and
    // keeps the focus. Without a pick it would leave the list.
    part->Canceled(part->FirstList());
    EXPECT_EQ(part->SortPick(), -1);
    EXPECT_TRUE(part->FirstList()->Focused());
    // The cleared pick must not count any more, so two fresh choices are needed; the second one
    // swaps Ann and Ben.
    part->ChoiceSelected(0, part->FirstList());
    part->ChoiceSelected(1, part->FirstList());
    Settle();
    EXPECT_EQ(Names(group->GetBattle()), (List<std::string>{"Ben", "Ann"}));
    EXPECT_EQ(screen->Status(), MenuStatus::Opened);
}

TEST_F(GroupMenuPartTest, TransferSlotsFollowTheSizeLimitAndTheOtherGroup) {
    auto transfer = Make<GroupMenuItem>(GroupMenuAction::Transfer);
    transfer->groupID = Make<FloatValue>(1.0f);
    part->menuItem = {transfer};
    struct Case {
        int limit;
        List<std::string> shown;
    };
    // A limit of 0 means no limit, and without a limit there are no free places to list. A limit
    // of 6 less four members gives two, which are shown inactive. Cy and Dee appear although they
    // do not fight, because a transfer offers the whole group.
    for (auto [limit, shown] :
         {Case{0, {"Ann", "Ben", "Cy", "Dee"}}, Case{6, {"Ann", "Ben", "Cy", "Dee", "(Empty)", "(Empty)"}}}) {
        group->SetSizeLimit(limit);
        Open();
        EXPECT_EQ(Shown(part->FirstList()), shown) << limit;
        // The screen has to be closed completely before the next case, or the part would not be
        // opened anew with the changed limit.
        screen->Close();
        Settle();
    }
}

TEST_F(GroupMenuPartTest, TheTitleNamesTheChosenActionAndNothingForBackOrCancel) {
    part->useTitle = true;
    part->title = {"Do: %n"};
    part->menuItem[0]->button = {Make<TextImageDescriptionContent>("Swap")};
    // The new action follows the two default ones and so has index 2.
    part->menuItem.Add(Make<GroupMenuItem>(GroupMenuAction::Cancel));
    Open();
    // The action at index 0 is selected on opening, so its name stands in the title before
    // anything is chosen.
    EXPECT_EQ(As<DialogueContent>(part->FirstList()->Content())->Name(), "Do: Swap");
    part->SelectionChanged(2, part->ActionBox());
    EXPECT_EQ(As<DialogueContent>(part->FirstList()->Content())->Name(), "Do: ");
}

TEST_F(GroupMenuPartTest, OneBoxServesTheActionsAndTheFirstListWithTheSameDisplay) {
    part->display = MenuBoxDisplay::Same;
    Open();
    auto shared = part->ActionBox();
    part->ChoiceSelected(0, shared);
    // The one box has changed its role, so asking for the action box gives null while the same
    // object answers as the first list.
    EXPECT_FALSE(part->ActionBox());
    EXPECT_EQ(part->FirstList(), shared);
    EXPECT_EQ(Shown(shared), (List<std::string>{"Ann", "Ben", "Empty", "Empty"}));
    part->Canceled(shared);
    EXPECT_EQ(part->ActionBox(), shared);
    // Cancelling turns the roles round again in the same box, without closing or opening one.
    EXPECT_FALSE(part->FirstList());
    EXPECT_EQ(Shown(shared).Count(), 2) << "the actions are back in it";
}

// One box at a time: each step waits for the box before it to close, and cancelling goes back the same way.
TEST_F(GroupMenuPartTest, OneBoxAtATimeHandsOverWhenTheBoxBeforeHasClosed) {
    part->display = MenuBoxDisplay::One;
    part->displayText = MenuBoxDisplay::One;
    Open();
    auto boxes = [this] {
        std::string shown;
        for (auto [target, name] : {std::pair{part->ActionBox(), "actions"}, std::pair{part->FirstList(), "first"},
                                    std::pair{part->SecondList(), "second"}}) {
            // A box that does not exist at the moment is null and left out of the text; a star
            // marks the one with the focus.
            if (target) {
                shown += std::string(shown.empty() ? "" : " ") + name + (target->Focused() ? "*" : "");
            }
        }
        return shown;
    };
    EXPECT_EQ(boxes(), "actions*");
    part->ChoiceSelected(0, part->ActionBox());
    Settle();
    EXPECT_EQ(boxes(), "first*");
    part->ChoiceSelected(0, part->FirstList());
    Settle();
    EXPECT_EQ(boxes(), "second*");
    part->Canceled(part->SecondList());
    Settle();
    EXPECT_EQ(boxes(), "first*");
    part->Canceled(part->FirstList());
    Settle();
    EXPECT_EQ(boxes(), "actions*");
}

// An item's key in the first list uses the item on the selected member, as if it had been chosen first.
TEST_F(GroupMenuPartTest, AnItemKeyInTheFirstListActsOnTheSelectedMember) {
    Qarn::InputKeys()->data.Add(Make<InputKey>("Remove", KeyCode::R, KeyCode::None, InputHandling::Down));
    part->menuItem[1]->useKey = true;
    // The ID is an index into the key list, so it can be taken only after the key was added.
    part->menuItem[1]->keyID = Qarn::InputKeys()->data.Count() - 1;
    Open();
    // Change is chosen on purpose: only the key can then be the cause of the removal, and the move
    // of the selection to index 1 becomes visible.
    part->ChoiceSelected(0, part->ActionBox());
    part->SelectionChanged(1, part->FirstList());
    PlayInput("0 press R\n+3 move 0 0");
    Settle();
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"});
    EXPECT_EQ(As<DialogueContent>(part->ActionBox()->Content())->Selection(), 1) << "the item is now the chosen one";
    // After the removal Ann is alone, and the key obeys the same refusal as a choice in the list.
    part->SelectionChanged(0, part->FirstList());
    PlayInput("0 press R\n+3 move 0 0");
    Settle();
    EXPECT_EQ(Names(group->GetBattle()), List<std::string>{"Ann"}) << "the last battle member stays";
}

TEST_F(GroupMenuPartTest, OlderKeysFillBothListsSettings) {
    // Keys ending in "Non" belong to the second list, the plain ones to the first. The pair of add
    // and first flags becomes one type: true with true gives First, true with false gives Last.
    auto data = Make<DataObject>();
    data->Set("addBack", true);
    data->Set("backFirst", true);
    data->Set("addBackNon", true);
    data->Set("backFirstNon", false);
    data->Set("allowDragSortBattle", true);
    data->Set("allowDragSortNonBattle", false);
    data->Set("useTitleNon", true);
    data->Set("titleNon", List<std::string>{"Waiting"});
    part->SetData(data);
    EXPECT_EQ(part->backButtonGroup1->type, AddButtonType::First);
    EXPECT_EQ(part->backButtonGroup2->type, AddButtonType::Last);
    EXPECT_TRUE(part->allowDragSortGroup1);
    EXPECT_FALSE(part->allowDragSortGroup2);
    EXPECT_TRUE(part->useTitleGroup2);
    EXPECT_EQ(part->titleGroup2, List<std::string>{"Waiting"});
}

// Boxes shown together: Multi keeps all three open and moves the focus, Sequence opens each list when it is needed
// and closes the lists after the focus again.
TEST_F(GroupMenuPartTest, BoxesShownTogetherMoveTheFocusOrOpenInTurn) {
    struct Case {
        MenuBoxDisplay display;
        List<std::string> steps;
    };
    // The six texts are taken after opening, choosing an action, choosing a member, cancelling in
    // the second list, cancelling in the first list, and moving the focus from the second list
    // straight back to the actions.
    for (auto [display, steps] :
         {Case{MenuBoxDisplay::Multi,
               {"actions* first second", "actions first* second", "actions first second*", "actions first* second",
                "actions* first second", "actions* first second"}},
          Case{MenuBoxDisplay::Sequence,
               {"actions*", "actions first*", "actions first second*", "actions first*", "actions*", "actions*"}}}) {
        SCOPED_TRACE(static_cast<int>(display));
        // A fresh part for each display keeps selections and boxes of the previous case out of
        // this one.
        part = Make<GroupMenuPart>();
        part->display = display;
        part->displayText = display;
        Open();
        List<std::string> shown;
        auto look = [&] {
            // The boxes are read only after fades and focus changes have run out, or a closing box
            // would still be listed.
            Settle();
            std::string boxes;
            for (auto [target, name] : {std::pair{part->ActionBox(), "actions"}, std::pair{part->FirstList(), "first"},
                                        std::pair{part->SecondList(), "second"}}) {
                if (target) {
                    boxes += std::string(boxes.empty() ? "" : " ") + name + (target->Focused() ? "*" : "");
                }
            }
            shown.Add(boxes);
        };
        look();
        part->ChoiceSelected(0, part->ActionBox());
        look();
        part->ChoiceSelected(0, part->FirstList());
        look();
        part->Canceled(part->SecondList());
        look();
        part->Canceled(part->FirstList());
        look();
        part->ChoiceSelected(0, part->ActionBox());
        Settle();
        part->ChoiceSelected(0, part->FirstList());
        Settle();
        // The focus is set on the box itself, past the cancel handling, so this shows that the
        // part reacts to the focus alone: Multi leaves both lists open, Sequence closes them.
        part->ActionBox()->SetFocus();
        look();
        EXPECT_EQ(shown, steps);
        screen->Close();
        Settle();
    }
}

// A list that takes the first focus shows its selected member in the member displays of its scope.
TEST_F(GroupMenuPartTest, FocusingAListFirstShowsItsMember) {
    part->showActionBox = false;
    Open();
    // Ben is selected before the member display is on the screen, so the display has missed the
    // change and is still empty. It can learn of Ben only when the list takes the focus.
    part->SelectionChanged(1, part->FirstList());
    auto shown = Make<Menu::Parts::GroupCombatantMenuPart>();
    shown->scope = GroupMenuCombatantScope::Battle;
    screen->part.Add(shown);
    ASSERT_FALSE(shown->Combatant());
    EXPECT_TRUE(part->FocusFirst());
    EXPECT_EQ(shown->Combatant(), ben);
    EXPECT_EQ(screen->Combatant(), ann) << "the screen's user stays";
}

}  // namespace
}  // namespace QarnFramework
