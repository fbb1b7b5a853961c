/*
 * Checks what an entry of a group menu shows, whom it applies to and what using it does to the
 * group. The items are built with one action and asked directly, without opening a group menu:
 * GetGroup1 gives the candidates, CanUseGroup1 and CanUseGroup2 accept or refuse a member or an
 * empty place, and Use carries the action out. Group, game settings and screen are shared by the
 * items of a test, so steps build on one another and an expected list depends on what was used
 * before it.
 */
#include "framework/menu/parts/group_menu_item.h"

#include "framework/combatants/group/player_group_settings.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/menu/parts/inventory_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {
namespace {

/// Ann and Ben fight, Cara waits; the buttons belong to a part of a screen whose user is Ann.
class GroupMenuItemTest : public MenuPartsTest {
protected:
    // Use is handed this part as the owner of the button. It leads to the screen whose user a
    // transfer may replace, and it takes the request to refresh.
    Ref<BaseMenuPart> parent = Make<Menu::Parts::InventoryMenuPart>();
    Ref<Group> group;
    Ref<Combatant> ann, ben, cara;

    void SetUp() override {
        auto screens = Make<MenuScreensSettings>();
        // With a single screen in the data, ID 0 is this one and ID 1 finds none, which the screen
        // button's test needs.
        screens->data = {Make<MenuScreen>("Status")};
        SetData(SettingsKind::MenuScreensSettings, screens);
        StartParts();
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        ben = Member("Ben");
        cara = Member("Cara");
        group = Qarn::Game()->ActiveGroup();
        group->SetBattleGroup({ann, ben}, /*enterBattle=*/false);
        screen->SetCombatant(ann);
        parent->SetScreen(screen);
    }

    void TearDown() override { TestLog::TakeWarnings(); }

    // The flag belongs to the game settings, not to an item or a group, so flipping it changes the
    // answers of items that already exist.
    static void UseReserve(bool use) { Qarn::GameSettings()->playerGroup->useBattleReserve = use; }

    static Ref<GroupMenuItem> Button(GroupMenuAction action) {
        auto item = Make<GroupMenuItem>(action);
        item->button = {Make<TextImageDescriptionContent>("Own")};
        return item;
    }
};

/// An entry's text, in brackets when it is inactive.
std::string Entry(Ref<GroupMenuItem> item, Ref<Combatant> user, bool ownContent) {
    item->ownContent = ownContent;
    auto entry =
        item->GetChoiceContent(Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None), user);
    // An action without an entry gives null, which has to be told apart from an entry whose text
    // is empty.
    if (!entry) {
        return "none";
    }
    auto shown = entry->Content();
    const std::string text = shown ? shown->text : std::string();
    return entry->Active() ? text : "(" + text + ")";
}

TEST_F(GroupMenuItemTest, EntriesTakeTheDefaultButtonsUnlessTheyHaveTheirOwn) {
    struct Case {
        GroupMenuAction action;
        std::string standard, own;
    };
    // Change and Sort have no default button and show "Own" either way, while RemoveReserve
    // borrows the text "Remove". The reserve is still off here, so both reserve actions are
    // inactive whichever content they show.
    for (auto [action, standard, own] :
         {Case{GroupMenuAction::Change, "Own", "Own"}, Case{GroupMenuAction::Remove, "Remove", "Own"},
          Case{GroupMenuAction::Back, "Back", "Own"}, Case{GroupMenuAction::Cancel, "Cancel", "Own"},
          Case{GroupMenuAction::Sort, "Own", "Own"}, Case{GroupMenuAction::RemoveReserve, "(Remove)", "(Own)"},
          Case{GroupMenuAction::ChangeReserve, "(Own)", "(Own)"},
          Case{static_cast<GroupMenuAction>(10), "none", "none"}}) {
        EXPECT_EQ(Entry(Button(action), ann, false), standard) << static_cast<int>(action);
        EXPECT_EQ(Entry(Button(action), ann, true), own) << static_cast<int>(action);
    }
    UseReserve(true);
    EXPECT_EQ(Entry(Button(GroupMenuAction::ChangeReserve), ann, false), "Own") << "a player group with a reserve";
    // The reserve is in use by now, so only the fresh group, which is no player's, can make this
    // entry inactive.
    EXPECT_EQ(Entry(Button(GroupMenuAction::ChangeReserve), Qarn::Combatants()->Create(0, Make<Group>(), false, false),
                    false),
              "(Own)")
        << "a combatant of no player group";
}

TEST_F(GroupMenuItemTest, TheFirstListOffersTheBattleGroupTheWholeGroupOrTheReserve) {
    // Hidden, Cara drops out even of the whole group, so the first list equals the battle group.
    // Only the second one, with hidden members shown, proves that the whole group was read.
    group->HideMember(cara, true);
    auto whole = Button(GroupMenuAction::Screen);
    whole->useWholeGroup = true;
    EXPECT_EQ(whole->GetGroup1(ann), (List<Ref<Combatant>>{ann, ben}));
    whole->showHiddenMembers = true;
    EXPECT_EQ(whole->GetGroup1(ann), (List<Ref<Combatant>>{ann, ben, cara}));
    EXPECT_TRUE(Button(GroupMenuAction::Transfer)->UseWholeGroup());
    EXPECT_FALSE(Button(GroupMenuAction::Change)->UseWholeGroup());
    EXPECT_EQ(Button(GroupMenuAction::Change)->GetGroup1(ann), (List<Ref<Combatant>>{ann, ben}));

    auto reserve = Button(GroupMenuAction::ChangeReserve);
    EXPECT_EQ(reserve->GetGroup1(ann), (List<Ref<Combatant>>{ann, ben})) << "no reserve: the battle group";
    UseReserve(true);
    group->JoinBattleReserve(cara);
    // Once the reserve is in use the same item lists the reserve alone, without the two who fight.
    EXPECT_EQ(reserve->GetGroup1(ann), List<Ref<Combatant>>{cara});
}

// Ben is a locked battle member: he can be neither removed nor changed nor transferred, but still opens screens and
// is sorted.
TEST_F(GroupMenuItemTest, WhoTheButtonsApplyTo) {
    group->LockBattleMember(ben, true);
    auto event = Button(GroupMenuAction::GameEvent);
    struct Case {
        GroupMenuAction action;
        bool none, onAnn, onBen;
    };
    // The column none stands for an empty place: Change and Transfer accept it because a second
    // member can fill it, whereas Remove, Screen and Sort need somebody to act on.
    for (auto [action, none, onAnn, onBen] :
         {Case{GroupMenuAction::Change, true, true, false}, Case{GroupMenuAction::Transfer, true, true, false},
          Case{GroupMenuAction::Remove, false, true, false}, Case{GroupMenuAction::Screen, false, true, true},
          Case{GroupMenuAction::Sort, false, true, true}, Case{GroupMenuAction::GameEvent, false, false, false},
          Case{GroupMenuAction::Back, false, false, false},
          Case{GroupMenuAction::ChangeReserve, false, false, false}}) {
        auto item = Button(action);
        EXPECT_EQ(item->CanUseGroup1({}), none) << static_cast<int>(action);
        EXPECT_EQ(item->CanUseGroup1(ann), onAnn) << static_cast<int>(action);
        EXPECT_EQ(item->CanUseGroup1(ben), onBen) << static_cast<int>(action);
    }
    group->LockBattleMember(ben, false);
    // Ann was never locked, so the two refusals below come from her being the only one left in
    // battle.
    group->LeaveBattle(ben, /*destroyModel=*/false);
    EXPECT_FALSE(Button(GroupMenuAction::Remove)->CanUseGroup1(ann)) << "the last battle member stays";
    EXPECT_FALSE(Button(GroupMenuAction::Sort)->CanUseGroup1(ann));
}

TEST_F(GroupMenuItemTest, ChangeSwapsOrFillsAFreeSlotAndRemoveTakesOut) {
    auto change = Button(GroupMenuAction::Change);
    EXPECT_TRUE(change->CanUseGroup2(parent, ben, cara));
    change->Use(parent, ben, {});
    EXPECT_EQ(group->GetBattle(), (List<Ref<Combatant>>{ann, ben})) << "nothing without a second member";
    change->Use(parent, ben, cara);
    EXPECT_EQ(group->GetBattle(), (List<Ref<Combatant>>{ann, cara}));
    // An empty first member means a free slot, so Ben is appended instead of taking somebody's
    // place.
    change->Use(parent, {}, ben);
    EXPECT_EQ(group->GetBattle(), (List<Ref<Combatant>>{ann, cara, ben}));
    EXPECT_FALSE(change->CanUseGroup2(parent, {}, Member("Dan"))) << "three is the most that fight";

    Button(GroupMenuAction::Sort)->Use(parent, ben, ann);
    // Ben was last of Ann, Cara and Ben; sorting him with Ann puts him in front, and the removal
    // of Cara then leaves Ben before Ann.
    EXPECT_EQ(group->GetBattle().First(), ben);
    EXPECT_TRUE(parent->ShouldRefresh());
    Button(GroupMenuAction::Remove)->Use(parent, cara, {});
    EXPECT_EQ(group->GetBattle(), (List<Ref<Combatant>>{ben, ann}));
}

TEST_F(GroupMenuItemTest, ReserveButtonsJoinChangeAndLeaveTheReserve) {
    UseReserve(true);
    auto join = Button(GroupMenuAction::ChangeReserve);
    join->Use(parent, {}, cara);
    EXPECT_EQ(group->GetBattleReserve()->Items(), List<Ref<Combatant>>{cara});
    EXPECT_TRUE(join->CanUseGroup1(cara));
    auto dan = Member("Dan");
    // With a member in the first place the newcomer replaces her, so the reserve still holds one.
    join->Use(parent, cara, dan);
    EXPECT_EQ(group->GetBattleReserve()->Items(), List<Ref<Combatant>>{dan});
    Button(GroupMenuAction::RemoveReserve)->Use(parent, dan, {});
    EXPECT_TRUE(group->GetBattleReserve()->IsEmpty());
}

// The value names player group 2 even as 2.7; the user who left hands the screen to the group's leader.
TEST_F(GroupMenuItemTest, TransferSwapsWithThePlayerGroupThatTheValueNames) {
    auto other = Qarn::Game()->PlayerHandler()->GetGroup(2);
    auto dan = Qarn::Combatants()->Create(0, other, false, false);
    auto transfer = Button(GroupMenuAction::Transfer);
    // The fraction is cut off, not rounded: rounding would name group 3, where Dan is not.
    transfer->groupID = Make<FloatValue>(2.7f);
    transfer->Use(parent, ann, dan);
    EXPECT_EQ(ann->Group(), other);
    EXPECT_EQ(dan->Group(), group);
    EXPECT_EQ(screen->Combatant(), group->Leader());
    // Ann led the screen until now, so comparing with the leader alone would not show that the
    // user changed.
    EXPECT_NE(screen->Combatant(), ann);
}

TEST_F(GroupMenuItemTest, TheScreenButtonOpensAScreenOfThatMember) {
    auto call = Button(GroupMenuAction::Screen);
    call->screenID = 1;
    call->Use(parent, ben, {});
    auto status = Qarn::MenuScreens()->Get(0);
    EXPECT_EQ(status->Status(), MenuStatus::Closed) << "no such screen";
    call->screenID = 0;
    call->Use(parent, ben, {});
    EXPECT_EQ(status->Combatant(), ben);
    EXPECT_NE(status->Status(), MenuStatus::Closed);
    // The screen was really opened, so it is closed again and given time to finish before the test
    // ends.
    status->CloseImmediate();
    Settle();
}

}  // namespace
}  // namespace QarnFramework
