
/*
 * Tests how a group keeps its lists of members, fighters, locked, hidden, reserve and inactive
 * combatants in agreement while combatants join, leave, hide, change places, merge or go through a
 * save. Combatants are made through one helper that puts them straight into a group; the tests
 * then act on the group and compare whole lists, so the order counts as much as the content. Later
 * tests bring in the combatant registry and check that groups, combatants and event handlers are
 * let go once nothing needs them. Frames are run by hand with Step(), which the collection and
 * inventory tests depend on.
 */
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/commands/grid_combatant_placement_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Start() comes first because the game it brings up is asked for its combatant handler right
// afterwards. A handler that is already there is kept; otherwise one is set, so tests can use
// Qarn::Game()->Combatants() without a null check.
class GroupMembershipTest : public FrameworkTest {
protected:
    void SetUp() override {
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
    }

    // Makes a combatant that is already the last member of the group and, as long as there is
    // room, one of its fighters. Each call uses ID 0, so all these combatants share one RealID and
    // one setting: a lookup by ID cannot tell them apart, and a change to the setting of one
    // applies to the others.
    static Ref<Combatant> Member(Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    }
};

// The hidden mark is a state and not a counter: after two calls with true, a single call with
// false must bring the member back.
TEST_F(GroupMembershipTest, HidingTwiceNeedsOneShowing) {
    auto group = Make<Group>();
    const auto a = Member(group);
    group->HideMember(a, true);
    group->HideMember(a, true);
    EXPECT_TRUE(group->IsHiddenMember(a));
    group->HideMember(a, false);
    EXPECT_FALSE(group->IsHiddenMember(a));
}

TEST_F(GroupMembershipTest, LeadersAndMemberOrder) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    // Moving the old leader back swaps the two: from a, b, c the new leader c takes place 0 and a
    // takes the place c had, giving c, b, a.
    group->SetLeader(c, /*moveOldBack=*/true);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({c, b, a}));
    // The first argument moves to the place of the second and the rest close up: c goes from place
    // 0 to place 2, so c, b, a becomes b, a, c.
    group->ChangeMemberSort(c, a);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({b, a, c}));
    // b already stands first, so the member order could not show whether the next call was
    // refused. FieldLeader() can: it has to go on answering with the locked a.
    group->SetLockedLeader(a);
    group->SetLeader(b, false);
    EXPECT_EQ(group->FieldLeader(), a);
}

// A player group with the reserve in use hands out its reserve itself; any other group answers with a new list of
// the members who do not fight.
TEST_F(GroupMembershipTest, APlayerGroupsReserveIsTheListItHandsOut) {
    Qarn::GameSettings()->playerGroup->useBattleReserve = true;
    auto group = Qarn::Game()->ActiveGroup();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    group->SetBattleGroup({a}, /*enterBattle=*/false);
    // Fetched while the reserve is still empty. That b and c turn up in it later shows that it is
    // the group's own list and not a copy taken at this moment.
    const auto reserve = group->GetBattleReserve();
    group->JoinBattleReserve(b);
    group->JoinBattleReserve(c);
    EXPECT_EQ(reserve->Items(), (List<Ref<Combatant>>{b, c}));
    // Removing from the list directly, without going through the group, must change the group's
    // answers too: b is no longer a reserve member and c moves up to index 0.
    reserve->Remove(b);
    EXPECT_FALSE(group->IsBattleReserveMember(b));
    EXPECT_EQ(group->BattleReserveMemberAt(0), c);
    EXPECT_EQ(group->GetBattleReserve(), reserve);

    auto other = Make<Group>();
    const auto d = Member(other);
    const auto e = Member(other);
    other->SetBattleGroup({d}, /*enterBattle=*/false);
    const auto waiting = other->GetBattleReserve();
    EXPECT_EQ(waiting->Items(), List<Ref<Combatant>>{e});
    // Emptying the answer of an ordinary group must not touch the group. Since the list is built
    // per call, the next call finds e again and returns a different object.
    waiting->Clear();
    EXPECT_EQ(other->GetBattleReserve()->Items(), List<Ref<Combatant>>{e});
    EXPECT_NE(other->GetBattleReserve(), waiting);
}

TEST_F(GroupMembershipTest, DroppedCombatantsAndGroupsAreCollected) {
    // A frame is run before counting, so that objects left over from the start-up do not go away
    // later and spoil the comparison.
    Step();
    const int combatants = LiveCount<Combatant>();
    const int groups = LiveCount<Group>();
    {
        auto group = Make<Group>();
        for (int i = 0; i < 3; ++i) {
            Member(group);
        }
        // The group lists its members and the members know their group, so they refer to one
        // another when the block ends. The leader change adds one more way for the group to hold
        // on to a member. All of it has to be gone after the next frame.
        group->SetLeader(group->MemberAt(2), /*moveOldBack=*/true);
    }
    Step();
    EXPECT_EQ(LiveCount<Combatant>(), combatants);
    EXPECT_EQ(LiveCount<Group>(), groups);
}

TEST_F(GroupMembershipTest, AGroupsOwnValuesSurviveASaveAndAMissingGUIDIsMadeAnew) {
    auto group = Make<Group>(/*factionID=*/2);
    group->SetSizeLimit(4);
    group->SetFormation(0);
    const auto saved = group->SaveGame();

    auto loaded = Make<Group>(saved);
    // Loading takes two steps: the constructor restores the group's own values, and LoadMembers()
    // fills the lists. Here no member was saved, so the lists must stay empty.
    loaded->LoadMembers(saved, /*loadPositions=*/false);
    EXPECT_EQ(loaded->GUID(), group->GUID());
    EXPECT_EQ(loaded->FactionID(), 2);
    EXPECT_EQ(loaded->SizeLimit(), 4);
    EXPECT_TRUE(loaded->IsFormation(0));
    EXPECT_FALSE(loaded->HasLoot());
    EXPECT_TRUE(loaded->GetGroup().IsEmpty());

    // This changes the saved data itself, so it has to come after the checks that expect the GUID
    // to be restored. Without the entry the new group must make up a GUID that is neither empty
    // nor that of the first group.
    saved->Remove<std::string>("guid");
    const auto renamed = Make<Group>(saved);
    EXPECT_FALSE(renamed->GUID().empty());
    EXPECT_NE(renamed->GUID(), group->GUID());
}

// Loading creates new combatant objects, so references from before and after a save never match.
// The GUIDs are saved along with the combatants and let the lists be compared, order included.
List<std::string> GUIDs(const List<Ref<Combatant>>& list) {
    return list.Map([](Ref<Combatant> combatant) { return combatant->GUID(); });
}

TEST_F(GroupMembershipTest, EveryListOfTheMembersSurvivesASave) {
    auto group = Make<Group>(/*factionID=*/1);
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    // The fighters go from a, b, c to c, a, b. Hiding a below takes it out of the battle group as
    // well, which leaves c, b, while the member order stays a, b, c. Thus the lists differ from
    // each other and a mix-up in loading would show.
    group->ChangeBattleSort(c, a);
    group->LockBattleMember(b, true);
    group->HideMember(a, true);
    group->SetLockedLeader(b);
    // Moves display place 0 to place 2, so a, b, c is shown as b, c, a. The member order is not
    // affected.
    group->ChangeVisualSorting(0, 2);
    ASSERT_EQ(group->GetBattle(), List<Ref<Combatant>>({c, b}));
    const auto saved = group->SaveGame();

    auto loaded = Make<Group>(saved);
    loaded->LoadMembers(saved, /*loadPositions=*/false);
    EXPECT_EQ(GUIDs(loaded->GetGroup()), GUIDs({a, b, c}));
    EXPECT_EQ(GUIDs(loaded->GetBattle()), GUIDs({c, b}));
    EXPECT_EQ(GUIDs(loaded->GetLockedBattle()), GUIDs({b}));
    EXPECT_EQ(GUIDs(loaded->GetHiddenGroup()), GUIDs({a}));
    EXPECT_EQ(loaded->FieldLeader()->GUID(), b->GUID());
    // SortVisual() reorders the list it is given, so it works on a separate list here and the
    // group's member order is left alone.
    List<Ref<Combatant>> shown = loaded->GetGroup();
    loaded->SortVisual(shown);
    EXPECT_EQ(GUIDs(shown), GUIDs({b, c, a}));
    // The loaded members must point to the loaded group, not to the one they were saved from.
    for (auto member : loaded->GetGroup()) {
        EXPECT_EQ(member->Group(), loaded);
    }
}

TEST_F(GroupMembershipTest, QueriesFallBackToTheFirstEntryAndCountHiddenMembersApart) {
    auto group = Make<Group>();
    // An empty group has no first entry to fall back to, so MemberAt() gives a null reference. The
    // averages have fixed answers instead of a division by zero: level 1, turn 0 and action bar 0.
    EXPECT_TRUE(group->MemberAt(0).IsNull());
    EXPECT_FALSE(group->AllDeadNonBattle());
    EXPECT_EQ(group->AverageLevel(), 1);
    EXPECT_EQ(group->AverageTurn(), 0);
    EXPECT_FLOAT_EQ(group->AverageActionBar(), 0.0F);

    const auto a = Member(group);
    const auto b = Member(group);
    // With two members, index 7 is past the end and -1 is before the start; both answer with the
    // member at index 0.
    EXPECT_EQ(group->MemberAt(7), a);
    EXPECT_EQ(group->BattleMemberAt(-1), a);
    // With nobody outside the battle group there is no living member left in reserve, and the
    // answer is true. The empty group above answers false, so having no members at all is a case
    // of its own.
    EXPECT_TRUE(group->AllDeadNonBattle()) << "every member fights";
    EXPECT_TRUE(group->GetNonBattle().IsEmpty());

    group->HideMember(b, true);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({a}));
    EXPECT_TRUE(group->IsNonBattleMember(b));
    EXPECT_TRUE(group->GetNonBattle().IsEmpty()) << "hidden members are not offered";
    EXPECT_EQ(group->GetGroupWithoutHidden(), List<Ref<Combatant>>({a}));
    EXPECT_EQ(group->GetFirstNonHiddenMember(), a);
    // Hiding does not take b out of the line: it still follows a. One step past b leaves the list,
    // and the answer goes back to the leader.
    EXPECT_EQ(group->GetNextInLine(a, 1, /*battleGroup=*/false), b);
    EXPECT_EQ(group->GetNextInLine(b, 1, /*battleGroup=*/false), group->Leader());
}

TEST_F(GroupMembershipTest, TheSizeLimitRefusesJoinsAndSendsTheLastMembersAway) {
    auto group = Make<Group>();
    group->SetSizeLimit(2);
    const auto a = Member(group);
    const auto b = Member(group);
    auto other = Make<Group>();
    const auto c = Member(other);
    // Both places are taken, so the join is refused as a whole: c is not added here and also keeps
    // its old group.
    group->Join(c, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({a, b}));
    EXPECT_EQ(c->Group(), other);

    // A limit of -1 means no limit, which lets d and e in as third and fourth member.
    group->SetSizeLimit(-1);
    const auto d = Member(group);
    const auto e = Member(group);
    // Out of the battle group first: that no one who leaves stays in it is the battle's own concern.
    group->HideMember(d, true);
    group->HideMember(e, true);
    // Lowering the limit sends members away from the end until two are left: first e, then d. The
    // inactive list keeps that order and so reads e, d.
    group->SetSizeLimit(2);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({a, b}));
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({e, d}));
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({a, b}));
    EXPECT_EQ(e->Group(), group) << "leaving keeps the group reference";
}

TEST_F(GroupMembershipTest, LeavingKeepsAnInactiveMemberAndRemovingKeepsNothing) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    group->HideMember(b, true);
    group->Leave(b, /*destroyModel=*/false, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_FALSE(group->IsMember(b));
    EXPECT_TRUE(group->IsInactive(b));
    EXPECT_TRUE(group->IsHiddenMember(b)) << "leaving does not clear the hidden mark";
    // Both combatants have the same RealID, so this finds a only because the search goes through
    // the members first. Once a has left too, the same ID finds b, the first of the inactive list
    // b, a.
    EXPECT_EQ(group->GetMember(b->RealID()), a) << "members are searched before inactive members";
    auto stranger = Make<Group>();
    const auto s = Member(stranger);
    stranger->HideMember(s, true);
    group->Leave(b, false, false, false);
    group->Leave(s, false, false, false);
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({b})) << "only a member leaves, and only once";
    group->HideMember(a, true);
    group->Leave(a, false, false, false);
    EXPECT_EQ(group->GetMember(a->RealID()), b);

    // Joining again takes a out of the inactive list, so a combatant is never both a member and
    // inactive in the same group.
    group->Join(a, false, false);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({a}));
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({b}));

    // Remove() also works on an inactive member. With setGroup false only the group's lists change
    // and b still names this group; with setGroup true, as for a below, the combatant's reference
    // is cleared too.
    group->Remove(b, /*setGroup=*/false, false, false, false);
    EXPECT_FALSE(group->IsInactive(b));
    EXPECT_EQ(b->Group(), group);
    group->HideMember(a, true);
    group->Remove(a, /*setGroup=*/true, false, false, false);
    EXPECT_TRUE(group->GetGroup().IsEmpty());
    EXPECT_FALSE(a->HasGroup());
}

TEST_F(GroupMembershipTest, AFighterLeftWithoutAGroupFoundsItsOwnWhenAskedAndKeepsIt) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    group->Remove(a, /*setGroup=*/true, false, false, false);
    // HasGroup() only looks, while Group() founds a group when there is none. The check therefore
    // has to stand before the first call of Group().
    ASSERT_FALSE(a->HasGroup());

    const auto founded = a->Group();
    ASSERT_TRUE(founded);
    EXPECT_NE(founded, group);
    EXPECT_TRUE(a->HasGroup());
    EXPECT_EQ(founded->GetGroup(), List<Ref<Combatant>>({a}));
    // Asking a second time must give the same group, not found another one.
    EXPECT_EQ(a->Group(), founded);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({b}));
}

TEST_F(GroupMembershipTest, MergingTakesWhoFitsAndEveryInactiveMember) {
    auto group = Make<Group>();
    group->SetSizeLimit(2);
    const auto a = Member(group);
    auto other = Make<Group>();
    const auto b = Member(other);
    const auto c = Member(other);
    const auto d = Member(other);
    for (auto member : other->GetGroupWithoutHidden()) {
        other->HideMember(member, true);
    }
    other->Leave(d, false, false, false);
    // The limit of 2 leaves one free place beside a: b takes it and c stays behind. The inactive d
    // moves although the group is now full, because inactive members do not count against the
    // limit, and d now names the new group.
    group->Merge(other);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({a, b}));
    EXPECT_EQ(other->GetGroup(), List<Ref<Combatant>>({c}));
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({d}));
    EXPECT_EQ(d->Group(), group);

    auto many = Make<Group>();
    const List<Ref<Combatant>> four = {Member(many), Member(many), Member(many), Member(many)};
    for (auto member : four) {
        many->HideMember(member, true);
    }
    many->Leave(four[2], false, false, false);
    many->Leave(four[3], false, false, false);
    group->SetSizeLimit(-1);
    // Merging empties the list it takes members from. A walk over that list while it shrinks would
    // step over every second one, leaving four[1] and four[3] behind, so two members and two
    // inactive members are used. The newcomers are added after those already there.
    group->Merge(many);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({a, b, four[0], four[1]})) << "every member moves";
    EXPECT_TRUE(many->GetGroup().IsEmpty());
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({d, four[2], four[3]}));
    EXPECT_TRUE(many->GetInactiveGroup().IsEmpty());
}

TEST_F(GroupMembershipTest, MemberOrderLeadersAndDisplayOrder) {
    struct Case {
        const char* name;
        std::function<void(Group&, Ref<Combatant>, Ref<Combatant>, Ref<Combatant>)> act;
        // Gives, for each place after the action, the index of the member that was created there:
        // {2, 1, 0} means the third member now stands first and the first one last.
        std::array<int, 3> order;
    };
    const Case cases[] = {
        {"SetLeader moving the old one back", [](Group& g, auto, auto, auto c) { g.SetLeader(c, true); }, {2, 1, 0}},
        {"SetLeader in front", [](Group& g, auto, auto, auto c) { g.SetLeader(c, false); }, {2, 0, 1}},
        {"sorting to a later place", [](Group& g, auto a, auto, auto c) { g.ChangeMemberSort(a, c); }, {1, 2, 0}},
        {"sorting to an earlier place", [](Group& g, auto a, auto, auto c) { g.ChangeMemberSort(c, a); }, {2, 0, 1}},
        {"no leader change while one is locked",
         [](Group& g, auto a, auto, auto c) {
             g.SetLockedLeader(a);
             g.SetLeader(c, true);
         },
         {0, 1, 2}},
    };
    // Every case gets a new group with three new members, so no leader lock or order carries over
    // to the next.
    for (const auto& test : cases) {
        auto group = Make<Group>();
        const List<Ref<Combatant>> all = {Member(group), Member(group), Member(group)};
        test.act(*group, all[0], all[1], all[2]);
        EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({all[test.order[0]], all[test.order[1]], all[test.order[2]]}))
            << test.name;
    }

    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    List<Ref<Combatant>> shown = {a, b, c};
    group->SortVisual(shown);
    EXPECT_EQ(shown, List<Ref<Combatant>>({a, b, c})) << "without a display order nothing moves";
    // Puts c in the place of a, which gives the display order c, a, b. The next call names place
    // 5, which does not exist, and changes nothing; otherwise c would no longer be shown first.
    // After RemoveFromSort(), b has no place of its own and comes after those that have one.
    group->ChangeVisualSorting(c, a);
    group->ChangeVisualSorting(0, 5);
    group->RemoveFromSort(b);
    group->SortVisual(shown);
    EXPECT_EQ(shown, List<Ref<Combatant>>({c, a, b}));
}

TEST_F(GroupMembershipTest, BattleOrderLocksAndReplacements) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto c = Member(group);
    // Hiding takes c out of the battle group, and showing it again does not put it back. This
    // leaves a visible member who does not fight.
    group->HideMember(c, true);
    group->HideMember(c, false);
    EXPECT_EQ(group->GetNonBattle(), List<Ref<Combatant>>({c}));
    group->SetBattleGroup({b, a}, /*enterBattle=*/false);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({b, a}));
    EXPECT_EQ(group->BattleLeader(), a) << "the battle leader keeps its place at its new position";
    // The argument may be the very list that is to be replaced. If the group emptied its list
    // before reading the argument, nobody would be left to fight.
    group->SetBattleGroup(group->GetBattle(), /*enterBattle=*/false);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({b, a})) << "its own battle list handed back is kept";

    group->LockBattleMember(a, true);
    group->LeaveBattle(a, false);
    EXPECT_TRUE(group->IsBattleMember(a)) << "a locked battle member stays";
    EXPECT_FALSE(group->CanChangeBattle(a, c));
    // The replacement takes the exact place: in b, a the new fighter c stands at index 0, giving
    // c, a. GetBattleSorted() then lists the fighters first and adds b, who does not fight, at the
    // end.
    group->ChangeBattle(b, c);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({c, a}));
    EXPECT_TRUE(group->IsNonBattleMember(b));
    EXPECT_EQ(group->GetBattleSorted(), List<Ref<Combatant>>({c, a, b}));

    group->HideMember(a, true);
    EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({c}));
    EXPECT_FALSE(group->HasLockedBattleMembers()) << "hiding takes locked members out all the same";
}

// The battle's maximum is widened or narrowed by the sum of its members' changes, truncated toward zero, and stays
// within an int whatever maximum a save holds; a grid battle's placement counts the placed combatants' changes by the
// same rule.
TEST_F(GroupMembershipTest, ThePlayersBattleGroupIsAsLargeAsTheMaximumWithItsMembersChangesTruncated) {
    struct Case {
        int maximum;
        float changeEach;
        int size;
    };
    // Two changes of 0.75 make 1.5, cut to 1, so 3 becomes 4. Two of -0.25 make -0.5, cut to 0, so
    // 3 stays 3; cutting the total of 2.5 instead would give 2. Two of -0.75 make -1.5, cut to -1,
    // which gives 2, where rounding down would give 1. The last two cases reach or would pass
    // kMaxInt and must end exactly there.
    for (const auto [maximum, changeEach, size] : {Case{3, 0.75f, 4}, Case{3, -0.25f, 3}, Case{3, -0.75f, 2},
                                                   Case{kMaxInt, 1.0f, kMaxInt}, Case{kMaxInt - 1, 0.75f, kMaxInt}}) {
        SCOPED_TRACE(testing::Message() << maximum << " and " << changeEach << " for each of two members");
        Start();
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        auto group = Qarn::Game()->ActiveGroup();
        const auto a = Member(group);
        const auto b = Member(group);
        const auto c = Member(group);
        // The setting is shared by all three combatants, so writing it through a also sets the
        // change of b and c.
        a->Setting()->battleGroupSizeChange = changeEach;
        Qarn::Battle()->SetPlayerMaxBattleGroupSize(maximum);
        group->SetBattleGroup({a, b}, /*enterBattle=*/false);
        EXPECT_EQ(group->MaxBattleSize(), size);
        // The change of c is part of the sum for the question. With -0.25 each, three make -0.75,
        // cut to 0, and c fits as the third of 3. With -0.75 each, three make -2.25, cut to -2,
        // which leaves room for one.
        EXPECT_EQ(group->CanJoinBattle(c), size > 2) << "a third, whose change counts too";
        EXPECT_EQ(Make<GridCombatantPlacementSettings>()->CanPlace(a), size > 0) << "the first placed";
    }
}

TEST_F(GroupMembershipTest, NoCombatantTakesABattleMembersPlace) {
    for (const bool playerGroup : {true, false}) {
        SCOPED_TRACE(playerGroup ? "player group" : "other group");
        auto group = playerGroup ? Qarn::Game()->ActiveGroup() : Make<Group>(1);
        const auto a = Member(group);
        const auto b = Member(group);
        group->SetBattleGroup({a, b}, /*enterBattle=*/false);
        const int size = group->MaxBattleSize();
        // A null replacement has to be refused by the query and ignored by the change. The size is
        // read again afterwards because it is summed over the fighters, where a null entry in the
        // list would be met.
        EXPECT_FALSE(group->CanChangeBattle(a, nullptr));
        EXPECT_NO_THROW(group->ChangeBattle(a, nullptr));
        EXPECT_EQ(group->GetBattle(), List<Ref<Combatant>>({a, b}));
        EXPECT_EQ(group->MaxBattleSize(), size);
    }
}

TEST_F(GroupMembershipTest, ARegisteredCombatantSentAwayFromItsGroupIsCollected) {
    // The player's group shares one inventory, which its members listen to; a stranger's group is its own.
    for (const bool playerGroup : {true, false}) {
        // The group and the registry both hold the member, and either may let go first. Neither
        // order may leave a reference or a handler behind that keeps the member alive.
        for (const bool leaveFirst : {true, false}) {
            SCOPED_TRACE(std::string(playerGroup ? "player group" : "other group") +
                         (leaveFirst ? ", leaving first" : ", unregistered first"));
            Step();
            const int combatants = LiveCount<Combatant>();
            const int groups = LiveCount<Group>();
            {
                const auto registry = Qarn::Game()->Combatants();
                auto group = playerGroup ? Qarn::Game()->ActiveGroup() : Make<Group>(1);
                const auto member = Member(group);
                member->Init();
                registry->Add(member, /*isJoiningBattle=*/false);
                if (leaveFirst) {
                    group->Remove(member, /*setGroup=*/true, /*destroyModel=*/false, /*showNotification=*/false,
                                  /*showConsole=*/false);
                    registry->Remove(member);
                } else {
                    registry->Remove(member);
                    group->Remove(member, /*setGroup=*/true, /*destroyModel=*/false, /*showNotification=*/false,
                                  /*showConsole=*/false);
                }
                // Asked with HasGroup(), since Group() would found a new group for the member.
                EXPECT_FALSE(member->HasGroup());
                // The registry gives up a group along with its last registered member. The
                // player's active group is exempt and may still be found.
                EXPECT_TRUE(registry->GetGroup(group->GUID()).IsNull() || group == Qarn::Game()->ActiveGroup());
            }
            Step();
            EXPECT_EQ(LiveCount<Combatant>(), combatants);
            EXPECT_EQ(LiveCount<Group>(), groups);
        }
    }
}

TEST_F(GroupMembershipTest, EachGroupsInventoryRaisesItsChangesToItsMembersOnceInTheNextFrame) {
    const auto registry = Qarn::Game()->Combatants();
    const auto first = Make<Group>(1);
    const auto second = Make<Group>(1);
    const List<Ref<Combatant>> members = {Member(first), Member(first), Member(second)};
    OrderedMap<Ref<Combatant>, int> notices;
    for (auto member : members) {
        member->Init();
        registry->Add(member, /*isJoiningBattle=*/false);
        member->InventoryChanged() += Bind(member, [&notices](Ref<Combatant> combatant) { ++notices[combatant]; });
    }
    // Runs off the notices that setting up the members may have caused; the clearing after it
    // makes the counts start at zero.
    Step();
    notices.Clear();

    // The second group's change is still to be raised after the first group's members have had theirs.
    first->Inventory()->MarkFireChanged();
    second->Inventory()->MarkFireChanged();
    EXPECT_TRUE(notices.IsEmpty()) << "a group's inventory raises its changes in the frame";
    // The first frame raises the marked changes. The second one shows that the marks were used up:
    // a change raised again would bring a count to 2.
    Step();
    Step();
    for (auto member : members) {
        EXPECT_EQ(notices[member], 1) << members.IndexOf(member);
    }
}

TEST_F(GroupMembershipTest, TheRegistryKeepsAGroupWhenACopyOfItsGUIDIsUncounted) {
    const auto registry = Qarn::Game()->Combatants();
    auto first = Make<Group>();
    auto copy = Make<Group>();
    copy->SetGUID(first->GUID());
    registry->AddGroup(first);
    // The GUID is already taken, so the registry stays with the first group. Removing the copy
    // must then not remove the entry by GUID alone, since it belongs to another object.
    registry->AddGroup(copy);
    EXPECT_EQ(registry->GetGroup(first->GUID()), first);
    registry->RemoveGroup(copy);
    EXPECT_EQ(registry->GetGroup(first->GUID()), first);
    registry->RemoveGroup(first);
    EXPECT_TRUE(registry->GetGroup(first->GUID()).IsNull());
}

TEST_F(GroupMembershipTest, SwitchingGroupsSwapsTheTwoInEachOthersPlaces) {
    auto group = Make<Group>();
    auto other = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto x = Member(other);
    const auto y = Member(other);
    // Outside the battle groups, which only the battle can be told about.
    group->HideMember(a, true);
    other->HideMember(y, true);
    // From a, b and x, y the two trade indices: y gets place 0 here and a gets place 1 there.
    // Unlike with Leave(), neither of them is left in the inactive list of its old group.
    group->SwitchGroup(a, y, other);
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({y, b}));
    EXPECT_EQ(other->GetGroup(), List<Ref<Combatant>>({x, a}));
    EXPECT_EQ(y->Group(), group);
    EXPECT_EQ(a->Group(), other);
    EXPECT_TRUE(group->GetInactiveGroup().IsEmpty());
    EXPECT_TRUE(other->GetInactiveGroup().IsEmpty());
}

TEST_F(GroupMembershipTest, OnlyARealMemberLeavesAndIsListedOnce) {
    auto group = Make<Group>();
    const auto a = Member(group);
    const auto b = Member(group);
    const auto stranger = Member(Make<Group>());

    group->Leave(stranger, /*destroyModel=*/false, /*showNotification=*/false, /*showConsole=*/false);
    EXPECT_TRUE(group->GetInactiveGroup().IsEmpty());

    group->Leave(a, false, false, false);
    // The second call finds a no longer a member and does nothing; otherwise a would be listed,
    // and saved, twice.
    group->Leave(a, false, false, false);
    EXPECT_EQ(group->GetInactiveGroup(), List<Ref<Combatant>>({a}));
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({b}));
    // The inactive a has ID 0 as well, but members are searched first, so b is found.
    EXPECT_EQ(group->GetMember(0), b);
    EXPECT_EQ(group->SaveGame()->GetFileArray("inactiveMembers").Count(), 1);

    // The former place is not kept: a was first before leaving and comes back at the end, after b.
    group->Join(a, false, false);
    EXPECT_TRUE(group->GetInactiveGroup().IsEmpty());
    EXPECT_EQ(group->GetGroup(), List<Ref<Combatant>>({b, a}));
}

TEST_F(GroupMembershipTest, ClearingTheRegistryStopsTheCombatantsListeningToTheGameVariables) {
    const Ref<CombatantHandler> registry = Qarn::Game()->Combatants();
    // Counted before anything is registered, because the game may have handlers of its own on this
    // event. Each registered combatant adds one.
    const int baseline = Qarn::Game()->Variables()->Changed().Count();
    const auto kept = Member(Make<Group>());
    const auto dropped = Member(Make<Group>());
    registry->Add(kept, /*isJoiningBattle=*/false);
    registry->Add(dropped, false);
    registry->Lock(kept);
    EXPECT_EQ(Qarn::Game()->Variables()->Changed().Count(), baseline + 2);

    // Locked combatants survive this call, so only the handler of dropped goes and kept can still
    // be found. Clearing with true takes the locked one as well and brings the count back to where
    // it began.
    registry->Clear(/*clearLocked=*/false);
    EXPECT_EQ(Qarn::Game()->Variables()->Changed().Count(), baseline + 1);
    EXPECT_EQ(registry->Get(kept->GUID()), kept);
    registry->Clear(/*clearLocked=*/true);
    EXPECT_EQ(Qarn::Game()->Variables()->Changed().Count(), baseline);
}

}  // namespace
}  // namespace QarnFramework
